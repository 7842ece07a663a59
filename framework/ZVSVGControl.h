#pragma once
// The control that owns one SVG drawing and paints it into its area. Everything painted
// before and after one moving element is cached in two bitmaps, so a change confined to
// that element repaints only it.

#include "framework/ZV.Dravik.Flavour.h"

#include "platform/gdiplus/IZVGPControl.h"
#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/gdiplus/ZVTransparentControl.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/ZVTransform.h"
#include "platform/rtl/Resources.h"
#include "platform/rtl/TypInfo.h"
#include "platform/svg/SVGDocument.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZV::Dravik::inline ZV_FLAVOUR {

// The module holding the drawings this library ships.
const Rtl::TResourceModule& DravikResources();

class TZVSVGControl : public Gdip::TZVCustomTransparentGraphicControl, public Gdip::IZVGPControl {
public:
    TZVSVGControl();
    // Frees the document, the background layer, the foreground layer and the transform.
    ~TZVSVGControl() override;

    // An empty document, buffered, layers stale, opacity 1, quality 1, 50 by 50.
    void Create(Rtl::TComponent* AOwner) override;

    bool Buffered() const { return FBuffered; }
    // On: layers stale; off: the stale flag is cleared. No repaint request.
    void SetBuffered(bool Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    int32_t Quality() const { return FQuality; }
    // Stored within 1..8.
    void SetQuality(int32_t Value);
    float Opacity() const { return FOpacity; }
    // Stored within 0..1; the layers stay valid.
    void SetOpacity(float Value) override;
    bool IsOpacityStored() const;
    Gfx::TZVTransform& Transform() { return *FTransform; }
    // Copies Value into the owned transform.
    void SetTransform(const Gfx::TZVTransform& Value);

    // The own matrix, then the parent's absolute matrix when the parent offers IZVGPControl.
    Gfx::TMatrix GetAbsoluteMatrix() const override;
    Gfx::TMatrix GetMatrix() const override;
    // Answers 1 whatever Opacity holds.
    float GetOpacity() const override;
    bool IsBuffered() const;

    // Kept in the document, not here.
    const Svg::TSVGDrawingQEvent& GetOnDrawing() const;
    void SetOnDrawing(const Svg::TSVGDrawingQEvent& Value);
    const Svg::TSVGDrawingEvent& GetOnDrawn() const;
    void SetOnDrawn(const Svg::TSVGDrawingEvent& Value);

    // The rectangle the drawing occupies in control coordinates.
    Gfx::TRectF GetDrawRect() const;

    // The element the drawing paints topmost at a control point, mapped into the drawing
    // rectangle as a paint maps it (the transform plays no part); nullptr where it paints
    // nothing. The hit test of the clickable instruments.
    Svg::TSVGGraphicElement* ElementAtControlPoint(TMouseCoordinate X, TMouseCoordinate Y);
    // The centre of the control's own rectangle, about which the rotary instruments turn.
    Gfx::TPointF ControlCentre() const;

    Svg::TSVGDocument& SVG() { return *FSVG; }
    Svg::TSVGGraphicElement* ActiveSVGElement() const { return FActiveSVGElement; }
    bool NeedBuffers() const { return FNeedBuffers; }
    // How many times the layers were rebuilt; lets callers see that a change kept them.
    int32_t BufferRebuildCount() const { return FBufferRebuildCount; }

    // Published-property entries of the host and its framework, which the instruments list in
    // their own order; Default on an entry gives a class's own default.
    static Rtl::TPropertyDecl<TZVSVGControl, bool> BufferedProperty();
    static Rtl::TPropertyDecl<TZVSVGControl, bool> StretchProperty();
    static Rtl::TPropertyDecl<TZVSVGControl, int32_t> QualityProperty();
    // Stored when not 1.
    static Rtl::TPropertyDecl<TZVSVGControl, float> OpacityProperty();
    static Rtl::TPropertyDecl<TZVSVGControl, void> TransformProperty();
    // The place, which the framework streams before every other property.
    static const Rtl::TPropertyTable& PositionProperties();
    // The framework's properties the instruments publish after their own, Opacity and
    // Transform among them, with the class's default size.
    static Rtl::TPropertyTable FrameworkProperties(int32_t HeightDefault, int32_t WidthDefault);

protected:
    // Replaces the document's content by the drawing Name of this library's module.
    virtual void LoadSVGResource(const std::string& Name);
    virtual void EnabledChanged();
    virtual void GetShapeRect(Rtl::TObject* Sender, Gfx::TRectF& Rect);
    virtual void ObjectChanged(Rtl::TObject* Sender);
    virtual void UpdateBuffers();

    void DoPaint() override;
    void Resize() override;
    void CMEnabledChanged() override;

    // Marks the layers stale when E differs from the moving element.
    void SetActiveSVGElement(Svg::TSVGGraphicElement* E);

    std::unique_ptr<Svg::TSVGDocument> FSVG;
    Svg::TSVGGraphicElement* FActiveSVGElement = nullptr;
    bool FBuffered = false;
    bool FNeedBuffers = false;
    std::unique_ptr<Gdip::TZVGPBitmap> FForeground;
    std::unique_ptr<Gdip::TZVGPBitmap> FBackground;
    bool FStretch = false;
    std::unique_ptr<Gfx::TZVTransform> FTransform;
    float FOpacity = 0;
    int32_t FQuality = 0;

private:
    // Stretched, or fitted keeping the drawing's proportions.
    Svg::TSVGScaleMode ScaleMode() const;
    // Gives the document the alignment Stretch asks for, as every paint does.
    void AlignDrawing();
    // The layers, the moving element live between them.
    void PaintBuffered(Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& R);
    void PaintWhole(Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& R);

    int32_t FBufferRebuildCount = 0;
};

// Puts TZVSVGControl on the palette page "SVG".
void Register();

} // namespace ZV::Dravik::inline ZV_FLAVOUR
