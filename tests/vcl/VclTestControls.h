/*
 * Gives tests a control whose colour, size and notification counts they can read back. The
 * notification overrides update their counters and then pass the call to the base class, while
 * Paint draws straight through the canvas's cairo context. RegisterTestControls registers the
 * swatch under its class name, after the framework's own classes.
 */
#pragma once
// Controls for the framework tests: a swatch that paints one colour (past its own edges, so
// that clipping shows) and counts its notifications.

#include "platform/rtl/TypInfo.h"
#include "platform/vcl/ControlProperties.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/GraphicControl.h"

#include <cairo.h>

#include <cstdint>

namespace VclTest {

class TSwatch : public Vcl::TGraphicControl {
public:
    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t Value) { FColor = Value; }

    int ResizeCount = 0;
    int EnabledChangedCount = 0;
    int PaintCount = 0;
    // Invalidate count when Resize ran, to see whether the repaint request came first.
    int32_t InvalidatesAtResize = -1;

    const Rtl::TPropertyTable* PublishedProperties() const override
    {
        using P = Rtl::TPublished<TSwatch>;
        // Built once and shared by all swatches. The defaults, opaque red and 100 by 200, match
        // what Create sets, so change both together.
        static const Rtl::TPropertyTable Table{
            Vcl::PositionProperties(),
            P::Color("Color", &TSwatch::Color, &TSwatch::SetColor).Default(0xFFFF0000u),
            Vcl::PlacementProperties(),
            Vcl::HintProperties(),
            Vcl::VisibleProperty(),
            Vcl::HeightProperty(200),
            Vcl::WidthProperty(100),
        };
        return &Table;
    }

    void Create(Rtl::TComponent* AOwner) override
    {
        Vcl::TGraphicControl::Create(AOwner);
        FColor = 0xFFFF0000;
        SetBounds(0, 0, 100, 200);
        // Setting the first bounds can itself run Resize; starting again from zero leaves only
        // later resizes in the count.
        ResizeCount = 0;
    }

protected:
    void Resize() override
    {
        ++ResizeCount;
        // Read before the base class runs, so that nothing its Resize invalidates is counted.
        InvalidatesAtResize = InvalidateCount();
        Vcl::TGraphicControl::Resize();
    }

    void CMEnabledChanged() override
    {
        ++EnabledChangedCount;
        Vcl::TGraphicControl::CMEnabledChanged();
    }

    void Paint() override
    {
        ++PaintCount;
        cairo_t* Context = Canvas()->Handle();
        cairo_set_source_rgba(Context, ((FColor >> 16) & 0xFF) / 255.0, ((FColor >> 8) & 0xFF) / 255.0,
                              (FColor & 0xFF) / 255.0, (FColor >> 24) / 255.0);
        cairo_rectangle(Context, -50, -50, Width() + 100, Height() + 100);
        cairo_fill(Context);
    }

private:
    uint32_t FColor = 0;
};

inline void RegisterTestControls()
{
    Vcl::RegisterClasses();
    Rtl::RegisterClass<TSwatch>("TSwatch");
}

} // namespace VclTest
