#pragma once
// A host control for the tests: loads a drawing of the data folder, chooses its moving element
// by id, and shows what the control keeps to itself.

#include "framework/ZVSVGControl.h"
#include "platform/gdiplus/IZVGPControl.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Panel.h"
#include "tests/support/TestPaths.h"

#include <cairo.h>

#include <fstream>
#include <sstream>
#include <string>

namespace HostTest {

inline std::string ReadText(const std::string& FileName)
{
    std::ifstream In(FileName, std::ios::binary);
    if (!In)
        throw Rtl::Exception("cannot read " + FileName);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

class TTestHost : public ZV::Dravik::TZVSVGControl {
public:
    using TZVSVGControl::LoadSVGResource;
    using TZVSVGControl::SetActiveSVGElement;

    // MovingId empty: no moving element.
    void LoadFixture(const std::string& FileName, const std::string& MovingId = "")
    {
        FSVG->LoadFromText(ReadText(ZV::Dravik::Testing::DataFile(FileName)));
        SetActiveSVGElement(MovingId.empty() ? nullptr : &Element(MovingId));
    }

    Svg::TSVGGraphicElement& Element(const std::string& Id)
    {
        Svg::TSVGGraphicElement* Found = nullptr;
        if (!FSVG->IdTable().TryGetValue(Id, Found))
            throw Rtl::Exception("the drawing has no element " + Id);
        return *Found;
    }

    const Gdip::TZVGPBitmap* Background() const { return FBackground.get(); }
    const Gdip::TZVGPBitmap* Foreground() const { return FForeground.get(); }
    bool HasLayers() const { return FBackground || FForeground; }
    // What a descendant does after editing the drawing outside the moving element.
    void MarkLayersStale() { FNeedBuffers = true; }

    // Paints straight onto Context, as the form would with the control at its origin.
    void PaintOnto(cairo_t* Context)
    {
        struct TGiveBack {
            Vcl::TCanvas& Canvas;
            ~TGiveBack() { Canvas.SetHandle(nullptr); }
        } GiveBack{*Canvas()};
        Canvas()->SetHandle(Context);
        DoPaint();
    }
};

// A parent that lays its own matrix over the controls inside it.
class TMatrixPanel : public Vcl::TPanel, public Gdip::IZVGPControl {
public:
    Gfx::TMatrix Absolute;

    Gfx::TMatrix GetAbsoluteMatrix() const override { return Absolute; }
    Gfx::TMatrix GetMatrix() const override { return Absolute; }
    float GetOpacity() const override { return 1; }
    void SetOpacity(float) override {}
};

} // namespace HostTest
