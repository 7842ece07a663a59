/*
 * Repeats a shape around a centre or along a line by adding Num stepped copies and leaving the
 * original in place. The public overloads turn an angle or an offset into a matrix, and
 * DuplicateByStep applies it to raw path data or to a path element. Twelve marks around a circle
 * thus take an angle of 30 and a Num of 11. A Num of zero or less adds nothing.
 */
#include "framework/ZVSVGGraphics.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/RtlMath.h"
#include "platform/svg/SVGClassName.h"
#include "platform/svg/SVGShapes.h"

#include <typeinfo>

namespace ZV::Dravik::inline ZV_FLAVOUR {

namespace {

Gfx::TMatrix RotationStep(const Gfx::TPointF& CenterPoint, float Angle)
{
    // Callers give degrees, while the matrix is built from radians.
    return Gfx::CreateRotationZVMatrix(CenterPoint, static_cast<float>(Rtl::DegToRad(Angle)));
}

// Each copy is the previous one stepped once more: one matrix application per copy.
void DuplicateByStep(Gfx::TZVPathData& Path, const Gfx::TMatrix& Step, int32_t Num)
{
    Path.BeginUpdate();
    try {
        Gfx::TZVPathData Copy;
        // Stepping a separate copy keeps each addition to one shape, as Path itself grows with
        // every pass. With DeltaX 10 and Num 3, copies land at 10, 20 and 30.
        Copy.Assign(Path);
        for (int32_t I = 0; I < Num; ++I) {
            Copy.ApplyMatrix(Step);
            Path.AddPath(Copy);
        }
    } catch (...) {
        // Balances BeginUpdate when a step throws, before the exception travels on.
        Path.EndUpdate();
        throw;
    }
    Path.EndUpdate();
}

// Each clone comes from the previous one, so the steps add up the same way as for path data.
void DuplicateByStep(Svg::TSVGPath& Path, const Gfx::TMatrix& Step, int32_t Num)
{
    Svg::TSVGPath* Current = &Path;
    for (int32_t I = 0; I < Num; ++I) {
        Svg::TSVGElement* Clone = Current->Clone(Current->GetDocument());
        auto* ClonedPath = dynamic_cast<Svg::TSVGPath*>(Clone);
        // Clone returns the base element type, so the class is checked before its path data is
        // touched.
        if (!ClonedPath)
            throw Rtl::EInvalidCast("A clone of a path is a " + Svg::ClassNameOf(typeid(*Clone)) +
                                    ", not a TSVGPath");
        ClonedPath->Data().ApplyMatrix(Step);
        Current = ClonedPath;
    }
}

} // namespace

void TSVGGraphicsFactory::Duplicate(Gfx::TZVPathData& Path, const Gfx::TPointF& CenterPoint,
                                    float Angle, int32_t Num)
{
    DuplicateByStep(Path, RotationStep(CenterPoint, Angle), Num);
}

void TSVGGraphicsFactory::Duplicate(Gfx::TZVPathData& Path, float DeltaX, float DeltaY,
                                    int32_t Num)
{
    DuplicateByStep(Path, Gfx::CreateTranslateZVMatrix(DeltaX, DeltaY), Num);
}

void TSVGGraphicsFactory::Duplicate(Svg::TSVGPath& Path, const Gfx::TPointF& CenterPoint, float Angle, int32_t Num)
{
    DuplicateByStep(Path, RotationStep(CenterPoint, Angle), Num);
}

void TSVGGraphicsFactory::Duplicate(Svg::TSVGPath& Path, float DeltaX, float DeltaY, int32_t Num)
{
    DuplicateByStep(Path, Gfx::CreateTranslateZVMatrix(DeltaX, DeltaY), Num);
}

} // namespace ZV::Dravik::inline ZV_FLAVOUR
