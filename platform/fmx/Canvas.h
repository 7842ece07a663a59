#pragma once
// The drawing surface of the FMX controls and bitmaps: the library's cairo canvas (Clear
// replaces everything with a colour), drawn on inside scenes, and bitmaps drawn from a part.

#include "platform/fmx/Types.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/graphics/Geometry.h"

#include <cstdint>

namespace Fmx {

class TBitmap;

class TCanvas : public Gdip::TZVGPCanvas {
public:
    using Gdip::TZVGPCanvas::TZVGPCanvas;

    // Opens a scene (scenes nest); the drawing below needs one. Answers true.
    bool BeginScene();
    // Closes the innermost scene; Rtl::Exception when none is open.
    void EndScene();
    // How many scenes are open.
    int32_t BeginSceneCount() const { return FScenes; }

    // Draws the part Source of Bitmap into Dest with Opacity 0..1; HighSpeed draws without
    // smoothing. Rtl::Exception outside a scene.
    void DrawBitmap(const TBitmap& Bitmap, const Gfx::TRectF& Source, const Gfx::TRectF& Dest, float Opacity,
                    bool HighSpeed = false);

private:
    void RequireScene(const char* What) const;
    int32_t FScenes = 0;
};

// Opens a scene of Canvas for the length of a scope, closing it also when drawing raises.
class TScene {
public:
    explicit TScene(TCanvas& Canvas) : FCanvas(Canvas) { FCanvas.BeginScene(); }
    ~TScene() { FCanvas.EndScene(); }
    TScene(const TScene&) = delete;
    TScene& operator=(const TScene&) = delete;

private:
    TCanvas& FCanvas;
};

} // namespace Fmx
