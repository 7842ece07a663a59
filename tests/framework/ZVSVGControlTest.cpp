/*
 * Checks a control that draws an SVG document: its defaults, property limits, cached layers,
 * matrix, hit testing, resource loading and registration. The tests drive it through a host
 * subclass that loads fixture drawings by name, picks the moving element by id and paints onto a
 * given cairo context. Setters mark the layers stale or ask for a repaint, while the rebuilding
 * waits for a paint, so a test about layers must paint once to start from a valid state. Hit tests
 * need a loaded drawing and bounds first, because both decide where an element lands.
 */
#include "ZVSVGControlTestHost.h"

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/ide/Palette.h"
#include "platform/rtl/FormStream.h"
#include "platform/vcl/Form.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using HostTest::TMatrixPanel;
using HostTest::TTestHost;
using ZV::Dravik::TZVSVGControl;

namespace {

// The null argument leaves the control without an owner, so the returned pointer is what destroys
// it. Tests that pass a form instead keep plain pointers, because the form then owns the control.
std::unique_ptr<TTestHost> NewHost() { return std::unique_ptr<TTestHost>(Rtl::New<TTestHost>(nullptr)); }

TEST(SVGControl, StartsEmptyBufferedStaleAtFullOpacityAndFiftyByFifty)
{
    const auto Host = NewHost();
    EXPECT_TRUE(Host->Buffered());
    EXPECT_TRUE(Host->NeedBuffers());
    EXPECT_FALSE(Host->Stretch());
    EXPECT_EQ(Host->Quality(), 1);
    EXPECT_EQ(Host->Opacity(), 1.0f);
    EXPECT_FALSE(Host->IsOpacityStored());
    EXPECT_TRUE(Host->IsBuffered());
    EXPECT_EQ(Host->Width(), 50);
    EXPECT_EQ(Host->Height(), 50);
    EXPECT_EQ(Host->ActiveSVGElement(), nullptr);
    EXPECT_FALSE(Host->HasLayers());
    // A new control is stale, yet nothing has been built: the rebuild waits for the first paint.
    EXPECT_EQ(Host->BufferRebuildCount(), 0);
    EXPECT_EQ(Host->SVG().IdTable().Count(), 0);
    EXPECT_EQ(Host->SVG().GetWidth(), 0.0f);
    EXPECT_TRUE(Gfx::IsIdentityMatrix(Host->GetMatrix()));
    EXPECT_FALSE(Host->GetOnDrawing());
    EXPECT_FALSE(Host->GetOnDrawn());
}

TEST(SVGControl, TheTransformAsksTheControlForItsClientRectangle)
{
    const auto Host = NewHost();
    Host->SetBounds(7, 9, 30, 20);
    // Fatal on failure, because the handler is called two lines further down.
    ASSERT_TRUE(Host->Transform().OnGetShapeRect);
    Gfx::TRectF Rect;
    Host->Transform().OnGetShapeRect(&Host->Transform(), Rect);
    // The position (7, 9) drops out: the rectangle is in the control's own coordinates and starts
    // at 0, 0.
    EXPECT_EQ(Rect, Gfx::ZVRect(0, 0, 30, 20));
}

TEST(SVGControl, QualityIsKeptWithinOneToEight)
{
    struct TCase {
        int32_t Set;
        int32_t Stored;
    };
    // Just the first case spells out TCase; the element type of the list is deduced from it, so it
    // must stay when cases are reordered. The extremes of int32_t show that limiting the value
    // does not overflow.
    for (const TCase C : {TCase{0, 1}, {-3, 1}, {std::numeric_limits<int32_t>::min(), 1}, {1, 1}, {4, 4}, {8, 8},
                          {9, 8}, {std::numeric_limits<int32_t>::max(), 8}}) {
        const auto Host = NewHost();
        Host->SetQuality(C.Set);
        EXPECT_EQ(Host->Quality(), C.Stored) << "set " << C.Set;
    }
}

TEST(SVGControl, OpacityIsKeptWithinZeroToOneAndStoredOnlyBelowOne)
{
    struct TCase {
        float Set;
        float Stored;
    };
    const float Inf = std::numeric_limits<float>::infinity();
    // NaN compares false with any number, so a limit written as two plain comparisons could let it
    // through; here it must end as 0, like a negative value.
    for (const TCase C : {TCase{1.5f, 1}, {-0.2f, 0}, {0.5f, 0.5f}, {0, 0}, {Inf, 1}, {-Inf, 0},
                          {std::nanf(""), 0}}) {
        const auto Host = NewHost();
        Host->SetOpacity(C.Set);
        EXPECT_EQ(Host->Opacity(), C.Stored) << "set " << C.Set;
        EXPECT_EQ(Host->IsOpacityStored(), C.Stored != 1) << "set " << C.Set;
    }
}

// Opacity() holds the value that was set, while GetOpacity() answers 1 even at 0.5. Code that
// expects the set value from the interface would read the wrong one.
TEST(SVGControl, GetOpacityAnswersOneAndIsBufferedCountsOpacity)
{
    const auto Host = NewHost();
    Host->SetOpacity(0.5f);
    EXPECT_EQ(Host->GetOpacity(), 1.0f);
    // Goes through the interface as another control would, to show that the virtual call gives the
    // same answer as the direct one.
    EXPECT_EQ(static_cast<Gdip::IZVGPControl&>(*Host).GetOpacity(), 1.0f);
    Host->SetBuffered(false);
    EXPECT_TRUE(Host->IsBuffered()) << "an opacity below 1 counts as buffered";
    Host->SetOpacity(1);
    // With Buffered off, opacity alone decides: 0.5 gave true above, and 1 gives false.
    EXPECT_FALSE(Host->IsBuffered());
}

// A control whose layers are valid after one paint, to see what each setter marks.
class SVGControlSetters : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }

    // Builds the baseline that the table of setters relies on: 120 by 120, not stretched, quality
    // 1, opacity 1, enabled, with Needle moving. The cases called unchanged repeat these values,
    // so altering one here means altering its case too.
    void Reset()
    {
        Host = NewHost();
        Host->SetBounds(0, 0, 120, 120);
        Host->LoadFixture("HostLayers.svg", "Needle");
        // A new control starts stale, and loading does not build the layers. This paint does,
        // which clears the mark and brings the rebuild count to 1.
        PaintOnce();
        ASSERT_FALSE(Host->NeedBuffers());
        ASSERT_EQ(Host->BufferRebuildCount(), 1);
    }

    void PaintOnce()
    {
        Gdip::TZVGPBitmap Bitmap(Host->Width(), Host->Height());
        cairo_t* Context = cairo_create(Bitmap.Surface());
        // PaintOnto takes the context off the control's canvas before it returns, so the context
        // can be destroyed right after.
        Host->PaintOnto(Context);
        cairo_destroy(Context);
    }

    std::unique_ptr<TTestHost> Host;
};

TEST_F(SVGControlSetters, EachSetterMarksTheLayersAndRequestsARepaintAsItsRuleSays)
{
    struct TCase {
        const char* Name;
        std::function<void(TTestHost&)> Change;
        bool Stale;
        bool Repaint;
    };
    // The two flags are independent. Opacity, the transform and a move leave the layers valid and
    // just ask for a repaint. Stretch, quality, enabling and a new size do both. Another moving
    // element makes the layers stale without asking for a repaint. Setting a value that is already
    // there does neither.
    const std::vector<TCase> Cases{
        {"Buffered unchanged", [](TTestHost& H) { H.SetBuffered(true); }, false, false},
        {"Stretch on", [](TTestHost& H) { H.SetStretch(true); }, true, true},
        {"Stretch unchanged", [](TTestHost& H) { H.SetStretch(false); }, false, false},
        {"Quality 3", [](TTestHost& H) { H.SetQuality(3); }, true, true},
        {"Quality unchanged", [](TTestHost& H) { H.SetQuality(1); }, false, false},
        {"Opacity 0.5", [](TTestHost& H) { H.SetOpacity(0.5f); }, false, true},
        {"Opacity unchanged", [](TTestHost& H) { H.SetOpacity(1); }, false, false},
        {"Transform", [](TTestHost& H) { H.Transform().SetMatrix(Gfx::CreateTranslateZVMatrix(3, 4)); }, false,
         true},
        {"Transform assigned",
         [](TTestHost& H) {
             Gfx::TZVTransform Other;
             Other.SetMatrix(Gfx::CreateScaleZVMatrix(2, 2));
             H.SetTransform(Other);
         },
         false, true},
        {"Enabled off", [](TTestHost& H) { H.SetEnabled(false); }, true, true},
        {"Resized", [](TTestHost& H) { H.SetBounds(0, 0, 100, 120); }, true, true},
        {"Moved", [](TTestHost& H) { H.SetBounds(5, 5, 120, 120); }, false, true},
        {"Another moving element", [](TTestHost& H) { H.SetActiveSVGElement(&H.Element("Cap")); }, true, false},
        {"Same moving element", [](TTestHost& H) { H.SetActiveSVGElement(&H.Element("Needle")); }, false, false},
    };
    for (const TCase& C : Cases) {
        // A fresh control for each case, so that a mark left by one setter cannot pass for the
        // work of the next.
        Reset();
        // Read after Reset, whose own setters and loading may already have asked for repaints. The
        // check below needs a rise, not an exact number.
        const int32_t Before = Host->InvalidateCount();
        C.Change(*Host);
        EXPECT_EQ(Host->NeedBuffers(), C.Stale) << C.Name;
        EXPECT_EQ(Host->InvalidateCount() > Before, C.Repaint) << C.Name;
        EXPECT_EQ(Host->BufferRebuildCount(), 1) << C.Name << ": layers are rebuilt only when painting";
    }
}

TEST_F(SVGControlSetters, BufferedOffClearsTheMarkAndOnAgainSetsIt)
{
    // Sets the mark first, since the layers are valid after SetUp and clearing a mark that is not
    // set would show nothing.
    Host->MarkLayersStale();
    const int32_t Before = Host->InvalidateCount();
    Host->SetBuffered(false);
    EXPECT_FALSE(Host->Buffered());
    EXPECT_FALSE(Host->NeedBuffers());
    EXPECT_TRUE(Host->HasLayers()) << "the layers are kept while unbuffered";
    Host->SetBuffered(true);
    EXPECT_TRUE(Host->NeedBuffers());
    // Neither switch asked for a repaint, so the new layers come with the next paint, whatever
    // causes it.
    EXPECT_EQ(Host->InvalidateCount(), Before);
    PaintOnce();
    // One rebuild from SetUp and one from this paint. Had the mark stayed cleared, the count would
    // still be 1.
    EXPECT_EQ(Host->BufferRebuildCount(), 2);
}

// The enabled state is passed on in both directions, so the document does not stay disabled once
// the control is enabled again.
TEST_F(SVGControlSetters, EnablingFollowsIntoTheDocument)
{
    Host->SetEnabled(false);
    EXPECT_FALSE(Host->SVG().Enabled());
    Host->SetEnabled(true);
    EXPECT_TRUE(Host->SVG().Enabled());
}

TEST(SVGControl, MatrixIsTheTransformsAndTheParentsIsAppliedAfterItWhenOffered)
{
    Vcl::TForm* Form = Rtl::New<Vcl::TForm>(nullptr);
    const std::unique_ptr<Vcl::TForm> FormOwner(Form);
    // The form is the owner here but not yet the parent. GetAbsoluteMatrix looks at the parent, so
    // the control's own matrix comes back unchanged.
    auto* Host = Rtl::New<TTestHost>(Form);
    const Gfx::TMatrix Own = Gfx::CreateScaleZVMatrix(2, 3);
    Host->Transform().SetMatrix(Own);
    EXPECT_EQ(Host->GetMatrix(), Own);
    EXPECT_EQ(Host->GetAbsoluteMatrix(), Own) << "no parent";

    Host->SetParent(Form);
    EXPECT_EQ(Host->GetAbsoluteMatrix(), Own) << "a parent without the interface";

    auto* Panel = Rtl::New<TMatrixPanel>(Form);
    Panel->SetParent(Form);
    Panel->Absolute = Gfx::CreateTranslateZVMatrix(10, 20);
    Host->SetParent(Panel);
    // Scaling first, then moving: (1, 1) goes to (2, 3) and then to (12, 23).
    const Gfx::TMatrix Absolute = Host->GetAbsoluteMatrix();
    // The order of the factors matters. Moving first and scaling second would take (1, 1) to ((1 +
    // 10) * 2, (1 + 20) * 3) = (22, 63).
    EXPECT_EQ(Absolute, Gfx::ZVMatrixMultiply(Own, Panel->Absolute));
    const Gfx::TPointF P = Gfx::ZVTransformPoint(Gfx::ZVPoint(1, 1), Absolute);
    EXPECT_FLOAT_EQ(P.X, 12);
    EXPECT_FLOAT_EQ(P.Y, 23);

    // Controls answer one another through the interface.
    auto* Outer = Rtl::New<TTestHost>(Form);
    // Outer has an owner but no parent, so its absolute matrix equals its own.
    EXPECT_EQ(static_cast<const Gdip::IZVGPControl&>(*Outer).GetAbsoluteMatrix(), Outer->GetMatrix());
}

TEST(SVGControl, GetDrawRectCentresTheDrawingsSizeOrFillsTheControlWhenStretched)
{
    // Unstretched, the drawing is scaled by the smaller of Width / 100 and Height / 60 and then
    // centred. For 120 by 120 that is 1.2, giving 120 by 72 with (120 - 72) / 2 = 24 above and
    // below. For 200 by 60 it is 1, leaving 50 at each side. A width of 0 gives scale 0, an empty
    // rectangle halfway down at y 20.
    struct TCase {
        int32_t Width, Height;
        bool Stretch;
        Gfx::TRectF Expected;
    };
    // The drawing is 100 by 60.
    for (const TCase C : {TCase{120, 120, false, Gfx::ZVRect(0, 24, 120, 96)},
                          {120, 120, true, Gfx::ZVRect(0, 0, 120, 120)},
                          {200, 60, false, Gfx::ZVRect(50, 0, 150, 60)},
                          {50, 30, false, Gfx::ZVRect(0, 0, 50, 30)},
                          {0, 40, false, Gfx::ZVRect(0, 20, 0, 20)}}) {
        const auto Host = NewHost();
        Host->LoadFixture("HostLayers.svg");
        Host->SetBounds(0, 0, C.Width, C.Height);
        Host->SetStretch(C.Stretch);
        EXPECT_EQ(Host->GetDrawRect(), C.Expected) << C.Width << " x " << C.Height << " stretch " << C.Stretch;
    }
}

TEST(SVGControl, ElementsAreHitWhereThePaintPutsThemAndTheCentreIsTheControls)
{
    const auto Host = NewHost();
    Host->LoadFixture("HostLayers.svg", "Dial");
    // Twice the drawing's size, centred: the drawing spans x 0..200 and y 20..140.
    Host->SetBounds(0, 0, 200, 160);
    // A control point goes back to the drawing as (X / 2, (Y - 20) / 2): (40, 110) becomes (20,
    // 45), while (100, 10) becomes (50, -5), above the top edge.
    struct TCase {
        int32_t X, Y;
        const char* Id;
    };
    for (const TCase C : {TCase{20, 40, "Face"}, TCase{40, 110, "Band"}, TCase{100, 80, "Cap"},
                          TCase{40, 80, "Needle"}, TCase{160, 80, "Glass"}, TCase{100, 10, nullptr}}) {
        SCOPED_TRACE(testing::Message() << C.X << "," << C.Y);
        Svg::TSVGGraphicElement* Hit = Host->ElementAtControlPoint(C.X, C.Y);
        if (!C.Id)
            EXPECT_EQ(Hit, nullptr) << "outside the drawing rectangle";
        else
            EXPECT_EQ(Hit, &Host->Element(C.Id));
    }
    Host->SetStretch(true);
    // Stretching scales x by 2 and y by 160 / 60, so the same point now falls at (50, 3.75) inside
    // the drawing.
    EXPECT_EQ(Host->ElementAtControlPoint(100, 10), &Host->Element("Face")) << "stretched over the control";
    EXPECT_EQ(Host->ControlCentre(), (Gfx::TPointF{100, 80}));
}

TEST(SVGControl, ATurnedScaledOrMovedControlIsHitWhereItsPaintPutsTheElements)
{
    // The drawing spans x 0..200 and y 20..140 of the 200 by 160 control before its matrix.
    struct TCase {
        const char* Name;
        Gfx::TMatrix Own, Parent;
        int32_t X, Y;
        const char* Id;
        Gdip::TZVGPColor Painted;
    };
    const Gfx::TMatrix Identity = Gfx::ZVIdentityMatrix();
    // The angle is in radians. A half turn about the control's centre takes (x, y) to (200 - x,
    // 160 - y), so the hit at (160, 50) is the band's point (40, 110) from the test above.
    const Gfx::TMatrix HalfTurn = Gfx::CreateRotationZVMatrix({100, 80}, static_cast<float>(std::numbers::pi));
    const Gfx::TMatrix Half = Gfx::CreateScaleZVMatrix(0.5f, 0.5f);
    const Gfx::TMatrix Moved = Gfx::CreateTranslateZVMatrix(30, 10);
    // Each point is one of the unturned points carried through the matrices, own first and parent
    // second: (40, 110) halved is (20, 55), and moved by (30, 10) it is (50, 65). The point (150,
    // 80) goes back to (300, 160), outside the drawing, so its colour is that of what lies behind.
    for (const TCase& C : {TCase{"turned: the face's corner", HalfTurn, Identity, 180, 120, "Face", 0xFF2A4A6A},
                           TCase{"turned: the band", HalfTurn, Identity, 160, 50, "Band", 0xFFD0D0D0},
                           TCase{"turned: the needle", HalfTurn, Identity, 160, 80, "Needle", 0xFFE05020},
                           TCase{"halved: the band", Half, Identity, 20, 55, "Band", 0xFFD0D0D0},
                           TCase{"halved: beyond the drawing", Half, Identity, 150, 80, nullptr, 0xFFF0F0F0},
                           TCase{"moved by the parent: the needle", Identity, Moved, 70, 90, "Needle", 0xFFE05020},
                           TCase{"halved, then moved: the band", Half, Moved, 50, 65, "Band", 0xFFD0D0D0}}) {
        SCOPED_TRACE(C.Name);
        const std::unique_ptr<Vcl::TForm> Form(Rtl::New<Vcl::TForm>(nullptr));
        // Form, panel and control share one origin and size, so that a control point and a pixel
        // of the painted form have the same coordinates.
        Form->SetBounds(0, 0, 200, 160);
        auto* Panel = Rtl::New<TMatrixPanel>(Form.get());
        Panel->SetParent(Form.get());
        Panel->SetBounds(0, 0, 200, 160);
        Panel->Absolute = C.Parent;
        auto* Host = Rtl::New<TTestHost>(Form.get());
        Host->LoadFixture("HostLayers.svg", "Dial");
        Host->SetParent(Panel);
        Host->SetBounds(0, 0, 200, 160);
        Host->Transform().SetMatrix(C.Own);
        // Asked before the form is painted, so the answer cannot lean on anything a paint leaves
        // behind.
        EXPECT_EQ(Host->ElementAtControlPoint(C.X, C.Y), C.Id ? &Host->Element(C.Id) : nullptr);
        Gdip::TZVGPBitmap Painted(200, 160);
        Form->PaintToSurface(Painted.Surface());
        EXPECT_EQ(Painted.Pixel(C.X, C.Y), C.Painted) << "what the paint shows there";
    }
}

TEST(SVGControl, AControlFlattenedByItsTransformOrWithoutADrawingHitsNothing)
{
    const auto Host = NewHost();
    Host->LoadFixture("HostLayers.svg", "Dial");
    Host->SetBounds(0, 0, 200, 160);
    // A horizontal scale of 0 squeezes the drawing onto a line. Such a matrix has no inverse, so
    // no control point can be taken back to the drawing.
    Host->Transform().SetMatrix(Gfx::CreateScaleZVMatrix(0, 1));
    EXPECT_EQ(Host->ElementAtControlPoint(100, 80), nullptr);
    Host->Transform().SetMatrix(Gfx::ZVIdentityMatrix());
    // The same point hits again under the identity, which proves that the matrix and not the
    // position caused the miss.
    EXPECT_NE(Host->ElementAtControlPoint(100, 80), nullptr);
    Host->SVG().Clear();
    // Dial belonged to the drawing just cleared, so the control has to let go of it before it is
    // used again.
    Host->SetActiveSVGElement(nullptr);
    EXPECT_EQ(Host->ElementAtControlPoint(100, 80), nullptr);
    EXPECT_EQ(Host->ElementAtControlPoint(0, 0), nullptr);
}

TEST(SVGControl, DrawingEventsLiveInTheDocument)
{
    const auto Host = NewHost();
    int Drawing = 0, Drawn = 0;
    Host->SetOnDrawing([&](Rtl::TObject*, const Gfx::TMatrix&, Gdip::TZVGPCanvas&, const Gfx::TRectF&, bool&) {
        ++Drawing;
    });
    Host->SetOnDrawn([&](Rtl::TObject*, const Gfx::TMatrix&, Gdip::TZVGPCanvas&, const Gfx::TRectF&) { ++Drawn; });
    ASSERT_TRUE(Host->SVG().OnDrawing);
    ASSERT_TRUE(Host->SVG().OnDrawn);
    Gdip::TZVGPBitmap Bitmap(4, 4);
    Gdip::TZVGPCanvas Canvas(Bitmap);
    bool Draw = true;
    // The handlers are called directly, without a paint, so the counts depend just on where they
    // are stored. The small canvas, the null sender and the empty rectangle merely fill the
    // parameters.
    Host->SVG().OnDrawing(nullptr, Gfx::ZVIdentityMatrix(), Canvas, Gfx::TRectF{}, Draw);
    Host->SVG().OnDrawn(nullptr, Gfx::ZVIdentityMatrix(), Canvas, Gfx::TRectF{});
    EXPECT_EQ(Drawing, 1);
    EXPECT_EQ(Drawn, 1);

    Host->SVG().OnDrawing = nullptr;
    EXPECT_FALSE(Host->GetOnDrawing()) << "the control keeps no copy";
}

TEST(SVGControl, LoadSVGResourceReadsTheShippedGauge)
{
    const auto Host = NewHost();
    Host->LoadSVGResource("CircularGaugeSVG");
    // An inch is 25.4 mm, so the width is 112.88889 / 25.4 * 96 = 426.667. The tolerance leaves
    // room for single precision.
    EXPECT_NEAR(Host->SVG().GetWidth(), 426.667f, 0.01f) << "112.88889 mm at 96 dpi";
    for (const char* Id : {"Frame", "Dial", "Hands", "Knob", "GlassGroup"})
        EXPECT_NE(Host->SVG().IdTable().Get(Id), nullptr) << Id;
    EXPECT_TRUE(Host->NeedBuffers());
}

TEST(SVGControl, AMissingResourceRaisesNamingItAndLeavesTheDrawingAlone)
{
    const auto Host = NewHost();
    Host->LoadFixture("HostLayers.svg", "Needle");
    // Kept to compare addresses later: finding the same object shows that the drawing was not
    // cleared and loaded anew.
    Svg::TSVGGraphicElement* Needle = Host->ActiveSVGElement();
    try {
        Host->LoadSVGResource("NoSuchDrawing");
        // Reached when nothing was thrown. The try block is used in place of EXPECT_THROW because
        // the message has to be read as well.
        ADD_FAILURE() << "no exception";
    } catch (const Rtl::EResNotFound& E) {
        EXPECT_NE(std::string(E.what()).find("NoSuchDrawing"), std::string::npos) << E.what();
    }
    EXPECT_EQ(Host->SVG().IdTable().Get("Needle"), Needle);
    EXPECT_EQ(Host->ActiveSVGElement(), Needle);
    EXPECT_EQ(Host->SVG().GetWidth(), 100.0f);
}

TEST(SVGControl, LoadingADrawingLetsGoOfTheFormerMovingElement)
{
    const auto Host = NewHost();
    Host->LoadFixture("HostLayers.svg", "Needle");
    // Nothing here resets the moving element, so the load itself must, or the control would keep
    // pointing into the former content.
    Host->LoadSVGResource("CircularGaugeSVG");
    EXPECT_EQ(Host->ActiveSVGElement(), nullptr) << "the former element went with the former content";
}

// The palette is shared by the whole process. Clearing it before and after keeps earlier
// registrations out of the count and leaves none behind for later tests.
class SVGControlRegistration : public ::testing::Test {
protected:
    void SetUp() override { Ide::ClearPalette(); }
    void TearDown() override { Ide::ClearPalette(); }
};

TEST_F(SVGControlRegistration, RegisterPutsTheControlOnThePageSVGAndIntoFormText)
{
    // Besides filling the palette page, this makes the class name known to the form reader; the
    // text below can name TZVSVGControl because of it.
    ZV::Dravik::Register();
    const auto Classes = Ide::PaletteClasses("SVG");
    ASSERT_EQ(Classes.size(), 1u);
    EXPECT_EQ(Classes[0]->Name, "TZVSVGControl");
    EXPECT_EQ(Classes[0]->Type, typeid(TZVSVGControl));

    const std::unique_ptr<Rtl::TComponent> Root(Rtl::ReadComponentText("object Form1: TForm\n"
                                                                       "  object Host: TZVSVGControl\n"
                                                                       "  end\n"
                                                                       "end\n",
                                                                       nullptr));
    // Null both when no component has that name and when it is of another class, so the assertion
    // covers the two cases.
    auto* Host = dynamic_cast<TZVSVGControl*>(Root->FindComponent("Host"));
    ASSERT_NE(Host, nullptr);
    EXPECT_EQ(Host->Width(), 50) << "made through the whole construction";
    EXPECT_TRUE(Host->Buffered());
    // The text sets no parent; being nested inside the form gives the control one.
    EXPECT_EQ(Host->Parent(), Root.get());
}

} // namespace
