/*
 * Paint runs three virtual steps in order; an override that does not call the inherited DoPainting
 * or DoPainted suppresses that step's event.
 */
#include "platform/gdiplus/ZVTransparentControl.h"

namespace Gdip {

void TZVCustomTransparentGraphicControl::Paint()
{
    DoPainting();
    DoPaint();
    DoPainted();
}

void TZVCustomTransparentGraphicControl::DoPainting()
{
    if (OnPainting)
        OnPainting(this);
}

void TZVCustomTransparentGraphicControl::DoPaint() {}

void TZVCustomTransparentGraphicControl::DoPainted()
{
    if (OnPaint)
        OnPaint(this);
}

} // namespace Gdip
