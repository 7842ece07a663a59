/*
 * Keeps a matrix, calls OnChange when it is set anew, and exposes its nine entries as published
 * properties. Writing an entry copies the matrix, changes that entry and hands the copy to
 * SetMatrix, so property writes are compared and announced just as direct calls are.
 */
#include "platform/graphics/ZVTransform.h"

#include "platform/rtl/TypInfo.h"

namespace Gfx {

namespace {

// One matrix entry as a published property.
Rtl::TPropertyInfo EntryProperty(std::string Name, float TMatrix::*Entry, float Identity)
{
    using P = Rtl::TPublished<TZVTransform>;
    return P::Single(
               std::move(Name), [Entry](const TZVTransform& T) { return T.Matrix().*Entry; },
               [Entry](TZVTransform& T, float Value) {
                   TMatrix M = T.Matrix();
                   M.*Entry = Value;
                   T.SetMatrix(M);
               })
        .Default(Identity);
}

} // namespace

const Rtl::TPropertyTable* TZVTransform::PublishedProperties() const
{
    // Built on the first call and shared by the instances; the accessors receive the transform as
    // an argument, so the table is tied to no object.
    static const Rtl::TPropertyTable Table{
        EntryProperty("M11", &TMatrix::m11, 1), EntryProperty("M12", &TMatrix::m12, 0),
        EntryProperty("M13", &TMatrix::m13, 0), EntryProperty("M21", &TMatrix::m21, 0),
        EntryProperty("M22", &TMatrix::m22, 1), EntryProperty("M23", &TMatrix::m23, 0),
        EntryProperty("M31", &TMatrix::m31, 0), EntryProperty("M32", &TMatrix::m32, 0),
        EntryProperty("M33", &TMatrix::m33, 1),
    };
    return &Table;
}

void TZVTransform::Assign(const Rtl::TPersistent& Source)
{
    const auto* Other = dynamic_cast<const TZVTransform*>(&Source);
    if (Other == nullptr) {
        Rtl::TPersistent::Assign(Source);
        return;
    }
    FMatrix = Other->FMatrix;
    // Announced even when the matrices are equal, unlike in SetMatrix.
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
