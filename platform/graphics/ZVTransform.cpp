#include "platform/graphics/ZVTransform.h"

namespace Gfx {

void TZVTransform::Assign(const Rtl::TPersistent& Source)
{
    const auto* Other = dynamic_cast<const TZVTransform*>(&Source);
    if (Other == nullptr) {
        Rtl::TPersistent::Assign(Source);
        return;
    }
    FMatrix = Other->FMatrix;
    Changed();
}

void TZVTransform::SetMatrix(const TMatrix& M)
{
    if (M == FMatrix)
        return;
    FMatrix = M;
    Changed();
}

void TZVTransform::Changed()
{
    if (OnChange)
        OnChange(this);
}

} // namespace Gfx
