#pragma once
// What the host controls of both flavours share: the owned drawing, the moving element and the
// settings and stale mark of the two cached layers around it, the drawing rectangle, loading a
// drawing of the library, and the hit test. Each flavour's TZVSVGControl derives from it and
// paints.

#include "framework/ZV.Dravik.Flavour.h"

#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/graphics/Geometry.h"
#include "platform/rtl/Resources.h"
#include "platform/rtl/TypInfo.h"
#include "platform/svg/SVGDocument.h"
#include "platform/svg/SVGViewport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ZV::Dravik::inline ZV_FLAVOUR {

// The module holding the drawings this library ships.
const Rtl::TResourceModule& DravikResources();

class TZVSVGHost : public THostBase {
public:
    TZVSVGHost();
    // Frees the document, then the background and the foreground layer.
    ~TZVSVGHost() override;

    // An empty document, buffered, layers stale, the default quality.
    void Create(Rtl::TComponent* AOwner) override;

    bool Buffered() const { return FBuffered; }
    // On: layers stale; off: the stale flag is cleared. No repaint request.
    void SetBuffered(bool Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    int32_t Quality() const { return FQuality; }
    // Stored within 1..8.
    void SetQuality(int32_t Value);

    // Kept in the document, not here.
    const Svg::TSVGDrawingQEvent& GetOnDrawing() const;
    void SetOnDrawing(const Svg::TSVGDrawingQEvent& Value);
    const Svg::TSVGDrawingEvent& GetOnDrawn() const;
    void SetOnDrawn(const Svg::TSVGDrawingEvent& Value);

    // The rectangle the drawing occupies in control coordinates.
    Gfx::TRectF GetDrawRect() const;
    // The element the drawing paints topmost at a control point, mapped as a paint maps it:
    // into the drawing rectangle, through the matrix the paint draws with; nullptr where it
    // paints nothing. The hit test of the clickable instruments, on the control's own canvas.
    Svg::TSVGGraphicElement* ElementAtControlPoint(TMouseCoordinate X, TMouseCoordinate Y);
    // The matrix the paint draws the drawing rectangle through: the identity here.
    virtual Gfx::TMatrix PaintMatrix() const;

#if ZV_FMX
    // The FMX host's repaint request: the framework's Repaint.
    void Invalidate() { Repaint(); }
    // How many repaint requests the control received.
    int32_t InvalidateCount() const { return RepaintCount(); }
#endif

    // The most pixels a cached layer holds (4096 by 4096, 64 MiB); a control whose layers
    // would be larger, by its size times Quality, or wider than a bitmap, is painted whole at
    // every paint instead.
    static constexpr int64_t MaxLayerPixels = int64_t{4096} * 4096;

    Svg::TSVGDocument& SVG() { return *FSVG; }
    Svg::TSVGGraphicElement* ActiveSVGElement() const { return FActiveSVGElement; }
    bool NeedBuffers() const { return FNeedBuffers; }
    // How many times the layers were rebuilt; lets callers see that a change kept them.
    int32_t BufferRebuildCount() const { return FBufferRebuildCount; }

    // Published-property entries of the host, which the instruments list in their own order;
    // Default on an entry gives a class's own default.
    static Rtl::TPropertyDecl<TZVSVGHost, bool> BufferedProperty();
    static Rtl::TPropertyDecl<TZVSVGHost, bool> StretchProperty();
    static Rtl::TPropertyDecl<TZVSVGHost, int32_t> QualityProperty();

protected:
    // Replaces the document's content by the drawing Name of this library's module.
    virtual void LoadSVGResource(const std::string& Name);
    // Rebuilds the layers before and after the moving element when they are stale or were
    // never built.
    void UpdateBuffers();
    // The moving element alone, drawn as the layers are, for a paint that scales or fades it.
    std::unique_ptr<TLayerBitmap> DrawMovingLayer();
    // The layers go stale with the size.
    void Resize() override;

    // Marks the layers stale when E differs from the moving element.
    void SetActiveSVGElement(Svg::TSVGGraphicElement* E);
    // The document's state of being enabled follows the control's; the layers go stale.
    void FollowEnabled();
    // Gives the document the alignment Stretch asks for, as every paint does.
    void AlignDrawing();
    // Stretched, or fitted keeping the drawing's proportions.
    Svg::TSVGScaleMode ScaleMode() const;
    // The size the layers take: the drawing fitted into the control's size times Quality.
    Svg::TSVGSize LayerSize() const;
    // Whether layers of that size can be made; painting goes without them otherwise.
    bool LayersFit() const;
    // A layer of Width by Height pixels, made on first need and reused after.
    static TLayerBitmap& PrepareLayer(std::unique_ptr<TLayerBitmap>& Layer, int32_t Width, int32_t Height);
    // A layer's own pixels as a rectangle from the origin.
    static Gfx::TRectF LayerRect(const TLayerBitmap& Layer);
    // Clears Layer and lets Draw paint into it on the canvas the flavour gives a bitmap; each
    // flavour defines it.
    static void DrawLayer(TLayerBitmap& Layer, const std::function<void(Gdip::TZVGPCanvas&)>& Draw);
    void CountRebuild() { ++FBufferRebuildCount; }

    std::unique_ptr<Svg::TSVGDocument> FSVG;
    Svg::TSVGGraphicElement* FActiveSVGElement = nullptr;
    bool FBuffered = false;
    bool FNeedBuffers = false;
    std::unique_ptr<TLayerBitmap> FForeground;
    std::unique_ptr<TLayerBitmap> FBackground;
    bool FStretch = false;
    int32_t FQuality = 0;

private:
    int32_t FBufferRebuildCount = 0;
};

} // namespace ZV::Dravik::inline ZV_FLAVOUR
