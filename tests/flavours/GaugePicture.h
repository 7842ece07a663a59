#pragma once
// The gauge both flavours paint, written once against the flavour's names; each flavour's
// source includes it into a namespace of its own file.

#include "framework/ZV.Dravik.Instruments.h"
#include "platform/gdiplus/ZVGPBitmap.h"

#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<Gdip::TZVGPBitmap> PaintGauge(int32_t Quality)
{
    std::unique_ptr<ZV::Dravik::TFrameworkForm> Form(Rtl::New<ZV::Dravik::TFrameworkForm>(nullptr));
    Form->SetBounds(0, 0, 300, 300);
    Form->SetColor(0xFFE0E4E8);
    auto* Gauge = Rtl::New<ZV::Dravik::TZVCustomCircularGauge>(Form.get());
    Gauge->SetParent(Form.get());
    Gauge->SetBounds(0, 0, 300, 300);
    Gauge->SetQuality(Quality);
    Gauge->SetCaption("Both");
    Gauge->SetDecoration(ZV::Dravik::TDecoration::dcStar);
    Gauge->SetLightColor(0xFFFFE8C0);
    Gauge->SetFrameColor(0xFF8090A0);
    auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(300, 300);
    Form->PaintToSurface(Bitmap->Surface());
    // Again from the cached layers, with the moving hands changed.
    Gauge->SetHands({ZV::Dravik::TZVCustomCircularGauge::THand::ghBig});
    Form->PaintToSurface(Bitmap->Surface());
    return Bitmap;
}

} // namespace
