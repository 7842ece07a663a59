#pragma once
// The sub-objects a control owns and publishes: its size limits and its touch settings.

#include "platform/rtl/System.h"

#include <cstdint>

namespace Vcl {

// Size limits a layout would honour; 0 means no limit. Nothing here lays controls out, so
// the values are only kept and streamed.
class TSizeConstraints : public Rtl::TPersistent {
public:
    int32_t MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int32_t Value);
    int32_t MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int32_t Value);
    int32_t MinHeight() const { return FMinHeight; }
    void SetMinHeight(int32_t Value);
    int32_t MinWidth() const { return FMinWidth; }
    void SetMinWidth(int32_t Value);

    void Assign(const Rtl::TPersistent& Source) override;
    const Rtl::TPropertyTable* PublishedProperties() const override;

private:
    int32_t FMaxHeight = 0;
    int32_t FMaxWidth = 0;
    int32_t FMinHeight = 0;
    int32_t FMinWidth = 0;
};

// Touch settings. No gestures are recognised here, so there is nothing to set yet; the
// object exists so that controls can publish it.
class TTouchManager : public Rtl::TPersistent {
public:
    void Assign(const Rtl::TPersistent& Source) override;
};

// A menu offered on a right click. Menus are not shown here; controls only keep the reference.
class TPopupMenu;

} // namespace Vcl
