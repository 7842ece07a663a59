#pragma once
// The VCL control that owns one SVG drawing and paints it into its area. Everything painted
// before and after one moving element is cached in two bitmaps, so a change confined to
// that element repaints only it.

#include "framework/ZVSVGHost.h"

#include "platform/gdiplus/IZVGPControl.h"
#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/graphics/ZVTransform.h"

#include <cstdint>
#include <memory>

namespace ZV::Dravik::inline ZV_FLAVOUR {

class TZVSVGControl : public TZVSVGHost, public Gdip::IZVGPControl {
public:
    TZVSVGControl();
    ~TZVSVGControl() override;

    // As the host starts, with opacity 1 and 50 by 50.
    void Create(Rtl::TComponent* AOwner) override;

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
    // The transform, then the parent chain: the absolute matrix.
    Gfx::TMatrix PaintMatrix() const override;
    // Answers 1 whatever Opacity holds.
    float GetOpacity() const override;
    bool IsBuffered() const;

    // The centre of the client rectangle, about which the rotary instruments turn.
    Gfx::TPointF ControlCentre() const;

    // Published-property entries of the VCL host and its framework, for the instruments'
    // tables.
    // Stored when not 1.
    static Rtl::TPropertyDecl<TZVSVGControl, float> OpacityProperty();
    static Rtl::TPropertyDecl<TZVSVGControl, void> TransformProperty();
    // The place, which the framework streams before every other property.
    static const Rtl::TPropertyTable& PositionProperties();
    // The framework's properties the instruments publish after their own, Opacity and
    // Transform among them, with the class's default size.
    static Rtl::TPropertyTable FrameworkProperties(int32_t HeightDefault, int32_t WidthDefault);

protected:
    virtual void EnabledChanged();
    virtual void GetShapeRect(Rtl::TObject* Sender, Gfx::TRectF& Rect);
    virtual void ObjectChanged(Rtl::TObject* Sender);
    void DoPaint() override;
    void CMEnabledChanged() override;

    std::unique_ptr<Gfx::TZVTransform> FTransform;
    float FOpacity = 0;

private:
    // The layers, the moving element live between them.
    void PaintBuffered(Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& R);
    void PaintWhole(Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& R);
};

// Puts TZVSVGControl on the palette page "SVG".
void Register();

} // namespace ZV::Dravik::inline ZV_FLAVOUR
