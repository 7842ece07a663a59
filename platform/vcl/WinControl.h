#pragma once
// A control that holds other controls: it paints its background, then its visible
// controls in z-order, each at its position and clipped to its rectangle.

#include "platform/vcl/Control.h"

#include <string>
#include <vector>

namespace Vcl {

class TWinControl : public TControl {
public:
    TWinControl() = default;
    // The controls it holds lose their parent; their owners still free them.
    ~TWinControl() override;

    // Background colour 0xFFF0F0F0.
    void Create(Rtl::TComponent* AOwner) override;

    // The controls it holds, bottom first. Controls(I) raises EListError outside
    // 0 .. ControlCount() - 1.
    int32_t ControlCount() const { return static_cast<int32_t>(FControls.size()); }
    TControl* Controls(int32_t Index) const;

    // 0xAARRGGBB.
    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t Value);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);

    // Form text nests the controls it holds that Root owns, in z-order.
    void GetChildren(const Rtl::TGetChildProc& Proc, Rtl::TComponent* Root) override;

protected:
    // The background, then the controls.
    void PaintOn(cairo_t* Context) override;
    // Fills the client area with Color over what lies beneath.
    virtual void PaintBackground(cairo_t* Context);
    // Every visible control in z-order, translated to its position and clipped to it; those
    // lying wholly outside the context's clip are left out.
    void PaintControls(cairo_t* Context);

private:
    friend class TControl;
    void InsertControl(TControl* Control);
    void RemoveControl(TControl* Control);

    std::vector<TControl*> FControls;
    uint32_t FColor = 0;
    std::string FCaption;
};

} // namespace Vcl
