#pragma once
// The transform a control applies to its drawing, reporting its changes to its owner.

#include "platform/graphics/Geometry.h"
#include "platform/rtl/System.h"

#include <functional>

namespace Gfx {

using TGetShapeRectEvent = std::function<void(Rtl::TObject* Sender, TRectF& Rect)>;

class TZVTransform : public Rtl::TPersistent {
public:
    TZVTransform() = default;
    TZVTransform(const TZVTransform&) = delete;
    TZVTransform& operator=(const TZVTransform&) = delete;

    // Copies another transform's matrix and announces the change; handlers stay this object's.
    void Assign(const Rtl::TPersistent& Source) override;

    const TMatrix& Matrix() const { return FMatrix; }
    // Announces the change only when M differs from the matrix held.
    void SetMatrix(const TMatrix& M);

    // The nine matrix entries M11 .. M33, each stored when it differs from the identity's, so
    // that a turned or scaled control keeps its transform in form text.
    const Rtl::TPropertyTable* PublishedProperties() const override;

    Rtl::TNotifyEvent OnChange;
    // Asks the owner for the rectangle this transform applies to.
    TGetShapeRectEvent OnGetShapeRect;

private:
    void Changed();

    TMatrix FMatrix;
};

} // namespace Gfx
