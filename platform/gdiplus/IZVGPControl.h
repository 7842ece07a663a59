#pragma once
// What a control drawn through the GDI+ layer tells the controls inside it: the matrix and
// opacity they are drawn under. Query it with Rtl::Supports; it does not govern the
// lifetime of the control that offers it.

#include "platform/graphics/Geometry.h"

namespace Gdip {

class IZVGPControl {
public:
    static constexpr const char* IID = "{29B77605-60C2-4986-96FD-FA0C806464DA}";

    // The control's matrix composed with those of the controls it lies in.
    virtual Gfx::TMatrix GetAbsoluteMatrix() const = 0;
    // The control's own matrix.
    virtual Gfx::TMatrix GetMatrix() const = 0;
    virtual float GetOpacity() const = 0;
    virtual void SetOpacity(float Value) = 0;

protected:
    // Not freed through the interface.
    ~IZVGPControl() = default;
};

} // namespace Gdip
