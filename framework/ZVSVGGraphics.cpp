#include "framework/ZVSVGGraphics.h"

#include "platform/rtl/RtlMath.h"

namespace ZV::Dravik {

namespace {

// Each copy is the previous one stepped once more: one matrix application per copy.
void DuplicateByStep(Gfx::TZVPathData& Path, const Gfx::TMatrix& Step, int32_t Num)
{
    Path.BeginUpdate();
    try {
        Gfx::TZVPathData Copy;
        Copy.Assign(Path);
        for (int32_t I = 0; I < Num; ++I) {
            Copy.ApplyMatrix(Step);
            Path.AddPath(Copy);
        }
    } catch (...) {
        Path.EndUpdate();
        throw;
    }
    Path.EndUpdate();
}

} // namespace

void TSVGGraphicsFactory::Duplicate(Gfx::TZVPathData& Path, const Gfx::TPointF& CenterPoint,
                                    float Angle, int32_t Num)
{
    DuplicateByStep(Path, Gfx::CreateRotationZVMatrix(CenterPoint, static_cast<float>(Rtl::DegToRad(Angle))), Num);
}

void TSVGGraphicsFactory::Duplicate(Gfx::TZVPathData& Path, float DeltaX, float DeltaY,
                                    int32_t Num)
{
    DuplicateByStep(Path, Gfx::CreateTranslateZVMatrix(DeltaX, DeltaY), Num);
}

} // namespace ZV::Dravik
