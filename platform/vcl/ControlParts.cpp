/*
 * Keeps a control's size limits at zero or above and describes them to the property system. The
 * four setters pass their value through Limit, while Assign copies the fields directly, since
 * another TSizeConstraints already holds limited values. The touch settings take part only in
 * assignment.
 */
#include "platform/vcl/ControlParts.h"

#include "platform/rtl/TypInfo.h"

#include <algorithm>

namespace Vcl {

namespace {

// A negative limit means nothing more than no limit.
int32_t Limit(int32_t Value) { return std::max(Value, 0); }

} // namespace

void TSizeConstraints::SetMaxHeight(int32_t Value) { FMaxHeight = Limit(Value); }
void TSizeConstraints::SetMaxWidth(int32_t Value) { FMaxWidth = Limit(Value); }
void TSizeConstraints::SetMinHeight(int32_t Value) { FMinHeight = Limit(Value); }
void TSizeConstraints::SetMinWidth(int32_t Value) { FMinWidth = Limit(Value); }

void TSizeConstraints::Assign(const Rtl::TPersistent& Source)
{
    // The cast accepts a TSizeConstraints or a class derived from it; for another source it yields
    // nullptr and the base class decides.
    const auto* Other = dynamic_cast<const TSizeConstraints*>(&Source);
    if (!Other) {
        Rtl::TPersistent::Assign(Source);
        return;
    }
    FMaxHeight = Other->FMaxHeight;
    FMaxWidth = Other->FMaxWidth;
    FMinHeight = Other->FMinHeight;
    FMinWidth = Other->FMinWidth;
}

const Rtl::TPropertyTable* TSizeConstraints::PublishedProperties() const
{
    using P = Rtl::TPublished<TSizeConstraints>;
    static const Rtl::TPropertyTable Table{
        P::Integer("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight).Default(0),
        P::Integer("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth).Default(0),
        P::Integer("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight).Default(0),
        P::Integer("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth).Default(0),
    };
    return &Table;
}

void TTouchManager::Assign(const Rtl::TPersistent& Source)
{
    // A touch manager has no fields to copy, so a matching source needs no further step.
    if (!dynamic_cast<const TTouchManager*>(&Source))
        Rtl::TPersistent::Assign(Source);
}

} // namespace Vcl
