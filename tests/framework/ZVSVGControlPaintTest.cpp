/*
 * Paints a test host on a form into a bitmap and checks the pixels, mostly by comparing a buffered
 * painting with the same drawing painted whole. Buffered painting keeps a background and a
 * foreground layer and draws the moving element between them at each paint. The tests follow when
 * the layers are built, marked stale, reused or left out, by means of a rebuild counter and a
 * drawing handler that counts calls. Others cover opacity, transforms, extreme sizes and what is
 * left behind when drawing throws. The fixture owns the form and can replace it with Reset, so a
 * test can run several independent cases.
 */
#include "ZVSVGControlTestHost.h"

#include "platform/gdiplus/ZVGPBitmap.h"
#include "platform/rtl/FormStream.h"
#include "platform/vcl/Form.h"
#include "tests/gdiplus/PixelChecks.h"
#include "tests/support/PixelComparison.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using HostTest::TMatrixPanel;
using HostTest::TTestHost;
using PixelChecks::ColorNear;
using PixelChecks::NoPixel;

namespace {

using TBitmap = std::unique_ptr<Gdip::TZVGPBitmap>;

constexpr Gdip::TZVGPColor White = 0xFFFFFFFF;
// The colours of HostLayers.svg.
constexpr Gdip::TZVGPColor Face = 0xFF2A4A6A;
constexpr Gdip::TZVGPColor Band = 0xFFD0D0D0;
constexpr Gdip::TZVGPColor Needle = 0xFFE05020;
constexpr Gdip::TZVGPColor Hub = 0xFF101010;
constexpr Gdip::TZVGPColor Cap = 0xFFF0F0F0;
// As an alpha byte this is 0.4 * 255 = 102, the value expected in the foreground layer.
constexpr float GlassOpacity = 0.4f;

// A over B with A's share T, channel by channel; both opaque.
Gdip::TZVGPColor Mix(Gdip::TZVGPColor A, Gdip::TZVGPColor B, double T)
{
    // Channels are mixed as plain bytes and rounded to the nearest. Mix(White, Face, 0.4) has the
    // red 0.4 * 255 + 0.6 * 42 = 127.2, so 127.
    const auto Channel = [&](int Shift) {
        const double Value = T * ((A >> Shift) & 0xFF) + (1 - T) * ((B >> Shift) & 0xFF);
        return static_cast<uint8_t>(std::lround(Value));
    };
    return Gdip::MakeColor(0xFF, Channel(16), Channel(8), Channel(0));
}

// Only neighbouring channels are compared, so red and blue may lie up to twice the tolerance
// apart: 10, 12, 14 passes with 2.
bool IsGrey(Gdip::TZVGPColor C, int Tolerance)
{
    const int R = Gdip::RedOf(C), G = Gdip::GreenOf(C), B = Gdip::BlueOf(C);
    return std::abs(R - G) <= Tolerance && std::abs(G - B) <= Tolerance;
}

::testing::AssertionResult Differ(const Gdip::TZVGPBitmap& Actual, const Gdip::TZVGPBitmap& Expected,
                                  const std::string& Name, const std::string& Why)
{
    // The comparison is written only here, once a check has failed; what WriteComparison returns
    // goes into the message.
    return ::testing::AssertionFailure() << Why << "; see "
                                         << ZV::Dravik::Testing::WriteComparison(Actual, Expected, 3, "host-" + Name);
}

// Within 3 a channel on 99.5% of the pixels.
::testing::AssertionResult Alike(const Gdip::TZVGPBitmap& Actual, const Gdip::TZVGPBitmap& Expected,
                                 const std::string& Name)
{
    const double Share = ZV::Dravik::Testing::ShareWithin(Actual, Expected, 3);
    // On the 140 by 140 form, 0.5% is about 98 of 19600 pixels, enough for a few smoothed edges
    // but not for a misplaced shape.
    if (Share >= 0.995)
        return ::testing::AssertionSuccess();
    return Differ(Actual, Expected, Name, "only " + std::to_string(Share) + " of the pixels within 3");
}

// Whether the pixel's neighbours in B all look like it: away from any edge.
bool Flat(const Gdip::TZVGPBitmap& B, int32_t X, int32_t Y)
{
    for (int32_t DY = -1; DY <= 1; ++DY)
        for (int32_t DX = -1; DX <= 1; ++DX) {
            const int32_t NX = X + DX, NY = Y + DY;
            // Neighbours beyond the border are skipped, so a corner pixel is judged by three
            // neighbours instead of eight.
            const bool Inside = NX >= 0 && NY >= 0 && NX < B.Width() && NY < B.Height();
            if (Inside && PixelChecks::ChannelDistance(B.Pixel(NX, NY), B.Pixel(X, Y)) > 3)
                return false;
        }
    return true;
}

// Supersampled layers are smoothed by their downscaling, so along edges they differ from a
// drawing made at the screen's size (by up to a quarter of the range); away from edges they
// agree as closely as without supersampling.
::testing::AssertionResult AlikeAwayFromEdges(const Gdip::TZVGPBitmap& Actual, const Gdip::TZVGPBitmap& Expected,
                                              const std::string& Name)
{
    // Has to come first, because the loops read both bitmaps at the coordinates of the expected
    // one.
    if (Actual.Width() != Expected.Width() || Actual.Height() != Expected.Height())
        return Differ(Actual, Expected, Name, "sizes differ");
    int Interior = 0, Agreeing = 0, WorstEdge = 0;
    for (int32_t Y = 0; Y < Expected.Height(); ++Y)
        for (int32_t X = 0; X < Expected.Width(); ++X) {
            const int D = PixelChecks::ChannelDistance(Actual.Pixel(X, Y), Expected.Pixel(X, Y));
            if (!Flat(Expected, X, Y)) {
                // Edge pixels stay out of the share and only feed the worst difference, which has
                // a wider limit of its own below.
                WorstEdge = std::max(WorstEdge, D);
                continue;
            }
            ++Interior;
            Agreeing += D <= 3;
        }
    // Without a single flat pixel the share counts as 1, which avoids dividing by zero and leaves
    // the verdict to the edge limit.
    const double Share = Interior ? double(Agreeing) / Interior : 1;
    if (Share < 0.995)
        return Differ(Actual, Expected, Name, "only " + std::to_string(Share) + " of the pixels off edges within 3");
    // 64 is a quarter of the 256 steps of a channel. Without this limit, a shape wrong only along
    // its outline would pass.
    if (WorstEdge > 64)
        return Differ(Actual, Expected, Name, "an edge pixel differs by " + std::to_string(WorstEdge));
    return ::testing::AssertionSuccess();
}

// The 100 by 60 fixture in a 120 by 120 control at (10, 10) on a white form.
class HostPaint : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }

    // Starts over with a new form and host, so that flags, counters and layers of one case do not
    // reach the next. Host is a plain pointer into the current form, and pointers taken from the
    // old host must not be used afterwards.
    void Reset()
    {
        Form.reset(Rtl::New<Vcl::TForm>(nullptr));
        Form->SetBounds(0, 0, 140, 140);
        Form->SetColor(White);
        Host = Rtl::New<TTestHost>(Form.get());
        // A square control around a drawing of 100 by 60 makes stretching visible: unstretched the
        // drawing is scaled by 1.2 to 120 by 72, stretched it fills 120 by 120.
        Host->SetBounds(10, 10, 120, 120);
        Host->SetParent(Form.get());
        Host->LoadFixture("HostLayers.svg", "Needle");
    }

    // Stale layers are rebuilt within this call, so tests read the rebuild count before and after
    // it.
    TBitmap Paint()
    {
        auto Bitmap = std::make_unique<Gdip::TZVGPBitmap>(Form->Width(), Form->Height());
        Form->PaintToSurface(Bitmap->Surface());
        return Bitmap;
    }

    // The same document drawn whole, without the layers.
    TBitmap PaintWhole()
    {
        // Switching buffering off and on makes the layers stale, so the next buffered paint
        // rebuilds them. Buffering is on afterwards, whatever it was before.
        Host->SetBuffered(false);
        TBitmap Bitmap = Paint();
        Host->SetBuffered(true);
        return Bitmap;
    }

    // Buffered, a painting of the control as it is now, against the whole drawing.
    ::testing::AssertionResult LooksWhole(const Gdip::TZVGPBitmap& Buffered, const std::string& Name)
    {
        const TBitmap Whole = PaintWhole();
        // Above quality 1 the layers are scaled down when painted, and the strict comparison would
        // fail along edges.
        return Host->Quality() > 1 ? AlikeAwayFromEdges(Buffered, *Whole, Name) : Alike(Buffered, *Whole, Name);
    }

    // The form's pixel under drawing point (X, Y), the control at (10, 10) and its draw rectangle.
    Gdip::TZVGPColor At(const Gdip::TZVGPBitmap& Bitmap, float X, float Y) const
    {
        // Maps drawing units through the draw rectangle, so the same point works stretched or not.
        // At a width of 120, x = 25 lies 30 pixels from the rectangle's left edge; the casts cut
        // off the fraction.
        const Gfx::TRectF R = Host->GetDrawRect();
        const double FX = Host->Left() + R.Left + X * R.Width() / 100;
        const double FY = Host->Top() + R.Top + Y * R.Height() / 60;
        return Bitmap.Pixel(static_cast<int32_t>(FX), static_cast<int32_t>(FY));
    }

    // A layer's pixel under drawing point (X, Y).
    static Gdip::TZVGPColor LayerAt(const Gdip::TZVGPBitmap& Layer, float X, float Y)
    {
        // Layers hold the drawing alone, without the control's offset. At quality 3, unstretched,
        // the layer is 360 by 216 and (25, 30) is its pixel (90, 108).
        return Layer.Pixel(static_cast<int32_t>(X * Layer.Width() / 100), static_cast<int32_t>(Y * Layer.Height() / 60));
    }

    // The corner lies outside the control, which begins at (10, 10), so it shows whether the
    // painting spilled over.
    Gdip::TZVGPColor FormColorOnly(const Gdip::TZVGPBitmap& Bitmap) const { return Bitmap.Pixel(0, 0); }

    std::unique_ptr<Vcl::TForm> Form;
    TTestHost* Host = nullptr;
};

// The parameters are the quality and whether the drawing is stretched.
class HostPaintSettings : public HostPaint, public ::testing::WithParamInterface<std::tuple<int32_t, bool>> {};

TEST_P(HostPaintSettings, BufferedPaintingMatchesTheWholeDrawing)
{
    const auto [Quality, Stretch] = GetParam();
    Host->SetQuality(Quality);
    Host->SetStretch(Stretch);
    const TBitmap Buffered = Paint();
    EXPECT_EQ(Host->BufferRebuildCount(), 1);
    // These have to be assertions that stop the test, since both layers are dereferenced below.
    ASSERT_NE(Host->Background(), nullptr);
    ASSERT_NE(Host->Foreground(), nullptr);
    // At quality 3 this gives 360 by 216 unstretched and 360 by 360 stretched.
    EXPECT_EQ(Host->Background()->Width(), 120 * Quality);
    EXPECT_EQ(Host->Background()->Height(), (Stretch ? 120 : 72) * Quality);
    EXPECT_EQ(Host->Foreground()->Width(), Host->Background()->Width());
    EXPECT_EQ(Host->Foreground()->Height(), Host->Background()->Height());

    // The layers split inside the turned group: the hub lies behind the needle, the cap before it.
    const Gdip::TZVGPBitmap& Back = *Host->Background();
    const Gdip::TZVGPBitmap& Front = *Host->Foreground();
    // Layer pixels are compared exactly: inside a flat shape there is nothing to smooth. Zero in
    // the foreground means wholly transparent, so what lies beneath can show through.
    EXPECT_EQ(LayerAt(Back, 25, 30), Face) << "the needle is in neither layer";
    EXPECT_EQ(LayerAt(Front, 25, 30), 0u);
    EXPECT_EQ(LayerAt(Back, 46, 26), Hub);
    EXPECT_EQ(LayerAt(Front, 46, 26), 0u);
    EXPECT_EQ(LayerAt(Front, 50, 30), Cap);
    EXPECT_EQ(Gdip::AlphaOf(LayerAt(Front, 75, 30)), 102) << "the glass";

    EXPECT_TRUE(ColorNear(At(*Buffered, 25, 30), Needle, 1)) << "the needle takes its group's fill";
    EXPECT_TRUE(ColorNear(At(*Buffered, 50, 30), Cap, 1));
    // The glass covers the face with a share of 0.4, the same colour as if both had been drawn in
    // one go.
    EXPECT_TRUE(ColorNear(At(*Buffered, 75, 30), Mix(White, Face, GlassOpacity), 2));
    const std::string Name = "q" + std::to_string(Quality) + (Stretch ? "-stretched" : "");
    EXPECT_TRUE(LooksWhole(*Buffered, Name));
}

INSTANTIATE_TEST_SUITE_P(QualityAndStretch, HostPaintSettings,
                         ::testing::Combine(::testing::Values(1, 3), ::testing::Bool()));

TEST_F(HostPaint, OnlyTheMovingElementIsRenderedAgainOnLaterPaints)
{
    for (const int32_t Quality : {1, 3}) {
        Reset();
        Host->SetQuality(Quality);
        int DocumentCalls = 0;
        // The handler leaves its last argument alone, so the document is still drawn and merely
        // counted.
        Host->SetOnDrawing([&](Rtl::TObject*, const Gfx::TMatrix&, Gdip::TZVGPCanvas&, const Gfx::TRectF&, bool&) {
            ++DocumentCalls;
        });
        Paint();
        EXPECT_EQ(DocumentCalls, 3) << "quality " << Quality << ": both layers and the moving element";
        // Set back to zero so that the second paint is counted by itself: the layers are reused
        // and one call remains.
        DocumentCalls = 0;
        Paint();
        EXPECT_EQ(DocumentCalls, 1) << "quality " << Quality;
    }
}

TEST_F(HostPaint, AChangeOfTheMovingElementShowsItsNewPoseWithoutRebuildingTheLayers)
{
    const TBitmap Before = Paint();
    ASSERT_TRUE(ColorNear(At(*Before, 25, 30), Needle, 1));
    // Half a turn carries the needle from x = 25 to x = 75, mirrored about the cap at x = 50.
    // MarkLayersStale is not called, because neither layer contains the needle.
    Host->Element("Needle").SetMatrix(Gfx::CreateRotationZVMatrix(Gfx::ZVPoint(0, 0), std::numbers::pi_v<float>));
    const TBitmap After = Paint();
    EXPECT_EQ(Host->BufferRebuildCount(), 1);
    EXPECT_TRUE(ColorNear(At(*After, 25, 30), Face, 1)) << "the needle left";
    // The foreground is painted after the moving element, so the glass tints the needle in its new
    // place.
    EXPECT_TRUE(ColorNear(At(*After, 75, 30), Mix(White, Needle, GlassOpacity), 2)) << "now under the glass";
    EXPECT_TRUE(LooksWhole(*After, "turned-needle"));
}

TEST_F(HostPaint, AnyNumberOfStaleMarksCostsOneRebuildAtTheNextPaint)
{
    struct TCase {
        const char* Name;
        std::function<void(TTestHost&)> Marks;
    };
    // Each case marks the layers more than once or undoes a setting on the way, which would show
    // up as extra rebuilds if a setter rebuilt at once.
    const std::vector<TCase> Cases{
        {"resize",
         [](TTestHost& H) {
             H.SetBounds(10, 10, 90, 120);
             H.SetBounds(10, 10, 110, 100);
         }},
        {"quality",
         [](TTestHost& H) {
             H.SetQuality(2);
             H.SetQuality(4);
         }},
        {"stretch",
         [](TTestHost& H) {
             H.SetStretch(true);
             H.SetStretch(false);
             // Ends stretched, so the rebuilt picture really differs from the one painted before.
             H.SetStretch(true);
         }},
        {"enabled",
         [](TTestHost& H) {
             H.SetEnabled(false);
             H.SetEnabled(true);
             H.SetEnabled(false);
         }},
        {"buffered off and on",
         [](TTestHost& H) {
             H.SetBuffered(false);
             H.SetBuffered(true);
         }},
        {"edits outside the moving element",
         [](TTestHost& H) {
             H.Element("Band").SetVisible(false);
             // Hiding an element does not make the layers stale by itself, so each edit is
             // followed by its own mark.
             H.MarkLayersStale();
             H.Element("Hub").SetVisible(false);
             H.MarkLayersStale();
         }},
    };
    for (const TCase& C : Cases) {
        Reset();
        Paint();
        // Kept for its address only, to tell a resized layer from a new one.
        const Gdip::TZVGPBitmap* Layer = Host->Background();
        C.Marks(*Host);
        EXPECT_EQ(Host->BufferRebuildCount(), 1) << C.Name << ": nothing is rebuilt before painting";
        const TBitmap Rebuilt = Paint();
        EXPECT_EQ(Host->BufferRebuildCount(), 2) << C.Name;
        Paint();
        EXPECT_EQ(Host->BufferRebuildCount(), 2) << C.Name;
        EXPECT_EQ(Host->Background(), Layer) << C.Name << ": the layer is resized, not made again";
        // Comes last because the comparison switches buffering off and on, which makes the layers
        // stale again and would upset the counts above.
        EXPECT_TRUE(LooksWhole(*Rebuilt, std::string("rebuilt-") + C.Name)) << C.Name;
    }
}

TEST_F(HostPaint, TheLayersShowTheDrawingAsItWasWhenTheyWereBuilt)
{
    Paint();
    Host->Element("Band").SetVisible(false);
    // The painting still shows the band although the document already hides it: the layer is a
    // picture and not a view of the document.
    EXPECT_TRUE(ColorNear(At(*Paint(), 20, 45), Band, 1)) << "cached until marked";
    EXPECT_TRUE(ColorNear(At(*PaintWhole(), 20, 45), Face, 1)) << "unbuffered, the layers are not drawn";
    Host->MarkLayersStale();
    EXPECT_TRUE(ColorNear(At(*Paint(), 20, 45), Face, 1));
}

TEST_F(HostPaint, WithoutBufferingOrAMovingElementTheWholeDrawingIsPaintedWithoutLayers)
{
    struct TCase {
        const char* Name;
        bool Buffered;
        const char* MovingId;
    };
    for (const TCase C : {TCase{"unbuffered", false, "Needle"}, {"no moving element", true, ""}}) {
        Reset();
        Host->SetBuffered(C.Buffered);
        // Loading again with an empty id leaves the host without a moving element, so there is
        // nothing to split the drawing around.
        Host->LoadFixture("HostLayers.svg", C.MovingId);
        const TBitmap Bitmap = Paint();
        EXPECT_FALSE(Host->HasLayers()) << C.Name;
        EXPECT_EQ(Host->BufferRebuildCount(), 0) << C.Name;
        EXPECT_TRUE(ColorNear(At(*Bitmap, 5, 5), Face, 1)) << C.Name;
        EXPECT_TRUE(ColorNear(At(*Bitmap, 25, 30), Needle, 1)) << C.Name;
        EXPECT_TRUE(ColorNear(At(*Bitmap, 50, 30), Cap, 1)) << C.Name;
        // The glass has to look the same as with layers, since here too it is blended over the
        // face.
        EXPECT_TRUE(ColorNear(At(*Bitmap, 75, 30), Mix(White, Face, GlassOpacity), 2)) << C.Name;
        EXPECT_EQ(FormColorOnly(*Bitmap), White) << C.Name;
    }
}

TEST_F(HostPaint, OpacityZeroPaintsNothingAtAll)
{
    for (const bool Buffered : {true, false}) {
        Reset();
        Host->SetBuffered(Buffered);
        Host->SetOpacity(0);
        int DocumentCalls = 0;
        Host->SetOnDrawing([&](Rtl::TObject*, const Gfx::TMatrix&, Gdip::TZVGPCanvas&, const Gfx::TRectF&, bool&) {
            ++DocumentCalls;
        });
        EXPECT_TRUE(NoPixel(*Paint(), [](int32_t, int32_t, Gdip::TZVGPColor C) { return C != White; }));
        // A white picture alone could also come from drawing transparently; the count shows that
        // the document was not drawn at all.
        EXPECT_EQ(DocumentCalls, 0);
        EXPECT_FALSE(Host->HasLayers());
    }
}

// Fading three pictures separately differs from fading one. At the needle the red is 0.5 * 224 +
// 0.5 * 149 = 187 with layers, because the faded face shows through, but 0.5 * 224 + 0.5 * 255 =
// 240 for the whole drawing.
TEST_F(HostPaint, HalfOpacityFadesEachLayerOnItsOwnAndKeepsTheLayers)
{
    Paint();
    Host->SetOpacity(0.5f);
    const TBitmap Buffered = Paint();
    // Opacity is applied when the layers are painted and not when they are built, so changing it
    // costs no rebuild.
    EXPECT_EQ(Host->BufferRebuildCount(), 1);
    EXPECT_TRUE(ColorNear(At(*Buffered, 5, 5), Mix(Face, White, 0.5), 2));
    // The needle's image lies over the faded face of the background layer.
    EXPECT_TRUE(ColorNear(At(*Buffered, 25, 30), Mix(Needle, Mix(Face, White, 0.5), 0.5), 2));

    const TBitmap Whole = PaintWhole();
    EXPECT_TRUE(ColorNear(At(*Whole, 5, 5), Mix(Face, White, 0.5), 2));
    EXPECT_TRUE(ColorNear(At(*Whole, 25, 30), Mix(Needle, White, 0.5), 2)) << "the drawing fades once as a whole";
    EXPECT_EQ(Host->SVG().GetOpacity(), 1.0f) << "the document's own opacity is restored";
}

TEST_F(HostPaint, ADisabledControlPaintsGrey)
{
    Host->SetEnabled(false);
    const TBitmap Buffered = Paint();
    // The four points lie on the face, the needle, the cap and the band, so both layers and the
    // moving element are covered.
    for (const auto& [X, Y] : {std::pair{5.0f, 5.0f}, {25.0f, 30.0f}, {50.0f, 30.0f}, {20.0f, 45.0f}}) {
        const Gdip::TZVGPColor C = At(*Buffered, X, Y);
        EXPECT_TRUE(IsGrey(C, 2)) << PixelChecks::Hex(C) << " at " << X << ", " << Y;
    }
    // A plain grey fill would pass the loop above; the needle has to stay distinguishable from the
    // face.
    EXPECT_NE(At(*Buffered, 25, 30), At(*Buffered, 5, 5)) << "grey, not blank";
    EXPECT_TRUE(LooksWhole(*Buffered, "disabled"));
    Host->SetEnabled(true);
    EXPECT_TRUE(ColorNear(At(*Paint(), 25, 30), Needle, 1));
}

TEST_F(HostPaint, TheTransformMovesThePaintingWithoutRebuildingTheLayers)
{
    // Painted before the shift, to serve as the reference for every moved pixel.
    const TBitmap Plain = Paint();
    Gfx::TZVTransform Shift;
    Shift.SetMatrix(Gfx::CreateTranslateZVMatrix(10, 6));
    Host->SetTransform(Shift);
    const TBitmap Moved = Paint();
    EXPECT_EQ(Host->BufferRebuildCount(), 1);
    // Inside the control, each pixel is the one 10 left and 6 up before; the control still clips.
    EXPECT_TRUE(NoPixel(*Moved, [&](int32_t X, int32_t Y, Gdip::TZVGPColor C) {
        // The predicate answers true for a wrong pixel, and NoPixel expects to find none. The
        // control covers 10 up to but not including 130 both ways.
        const bool InControl = X >= 10 && X < 130 && Y >= 10 && Y < 130;
        if (!InControl)
            return C != White;
        // Pixel (20, 16) comes from (10, 10), the first one of the control. Pixels further left or
        // up have their source outside it and are not compared.
        const bool CameFromInside = X >= 20 && Y >= 16;
        return CameFromInside && PixelChecks::ChannelDistance(C, Plain->Pixel(X - 10, Y - 6)) > 1;
    }));
}

TEST_F(HostPaint, AParentOfferingItsMatrixMovesThePainting)
{
    auto* Panel = Rtl::New<TMatrixPanel>(Form.get());
    Panel->SetBounds(0, 0, 140, 140);
    Panel->SetColor(White);
    Panel->SetParent(Form.get());
    // The host moves to the panel before the first painting, so both pictures differ only by the
    // panel's matrix.
    Host->SetParent(Panel);
    const TBitmap Plain = Paint();
    Panel->Absolute = Gfx::CreateTranslateZVMatrix(-8, 4);
    const TBitmap Moved = Paint();
    EXPECT_TRUE(NoPixel(*Moved, [&](int32_t X, int32_t Y, Gdip::TZVGPColor C) {
        // Moved by (-8, 4) the control would cover 2..122 by 14..134. Only its overlap with the
        // original 10..130 square is compared, which is 10..122 by 14..130.
        if (X < 10 || X >= 122 || Y < 14 || Y >= 130)
            return false;
        return PixelChecks::ChannelDistance(C, Plain->Pixel(X + 8, Y - 4)) > 1;
    }));
    EXPECT_EQ(Host->BufferRebuildCount(), 1);
}

TEST_F(HostPaint, ADrawingHandlerCanSkipTheDocument)
{
    Host->SetBuffered(false);
    // Clearing the last argument tells the host to leave out the document, so the form's white
    // remains.
    Host->SetOnDrawing([](Rtl::TObject*, const Gfx::TMatrix&, Gdip::TZVGPCanvas&, const Gfx::TRectF&, bool& Draw) {
        Draw = false;
    });
    EXPECT_TRUE(NoPixel(*Paint(), [](int32_t, int32_t, Gdip::TZVGPColor C) { return C != White; }));
}

TEST_F(HostPaint, AZeroSizedControlPaintsNothingAndDoesNotFail)
{
    struct TCase {
        int32_t Width, Height, Quality;
    };
    // Covers one side or both being zero, and a high quality, which must not turn nothing into
    // something.
    for (const TCase C : {TCase{0, 0, 1}, {0, 40, 1}, {40, 0, 3}, {0, 0, 8}}) {
        Reset();
        Host->SetBounds(10, 10, C.Width, C.Height);
        Host->SetQuality(C.Quality);
        TBitmap Bitmap;
        // Has to stop the test on an exception, since Bitmap would still be null and is
        // dereferenced next.
        ASSERT_NO_THROW(Bitmap = Paint()) << C.Width << " x " << C.Height;
        EXPECT_TRUE(NoPixel(*Bitmap, [](int32_t, int32_t, Gdip::TZVGPColor P) { return P != White; }));
        ASSERT_NE(Host->Background(), nullptr);
        // The layers exist but are empty; the product is zero as soon as either side is.
        EXPECT_EQ(Host->Background()->Width() * Host->Background()->Height(), 0);
    }
}

// Layers of the control's size times Quality would take gigabytes, or exceed what a bitmap
// holds a side: such a control paints whole, with the moving element in its place.
TEST_F(HostPaint, AControlWhoseLayersWouldBeTooLargePaintsWholeWithoutThem)
{
    struct TCase {
        int32_t Width, Height, Quality;
    };
    // The first case asks for 8000 by 8000, or 64 million pixels a layer. The second has only 4.8
    // million but is 40000 wide, more than a cairo image surface can hold. The third exceeds both,
    // with 262136 a side.
    for (const TCase C : {TCase{4000, 4000, 2}, {40000, 120, 1}, {32767, 32767, 8}}) {
        SCOPED_TRACE(std::to_string(C.Width) + " x " + std::to_string(C.Height) + " at quality " +
                     std::to_string(C.Quality));
        Reset();
        // Stretching makes the drawing fill the control, so the layers take the full size asked
        // for and the pixel near its corner shows the face.
        Host->SetStretch(true);
        Host->SetBounds(10, 10, C.Width, C.Height);
        Host->SetQuality(C.Quality);
        TBitmap Bitmap;
        ASSERT_NO_THROW(Bitmap = Paint());
        EXPECT_FALSE(Host->HasLayers());
        EXPECT_TRUE(ColorNear(Bitmap->Pixel(12, 12), Face, 1));
        EXPECT_EQ(FormColorOnly(*Bitmap), White);
    }
    Reset();
    Host->SetStretch(true);
    // The counterpart to the refused sizes: 4096 by 4096 is about 16.8 million pixels a layer and
    // must still be buffered.
    Host->SetBounds(10, 10, 2048, 2048);
    Host->SetQuality(2);
    Paint();
    ASSERT_TRUE(Host->HasLayers()) << "4096 by 4096 layers are still made";
    EXPECT_EQ(Host->Background()->Width(), 4096);
}

// A stored form of 127 bytes with a gauge of 32767 by 32767 pixels: painted without layers, in
// the memory of the form's own picture.
TEST(HostLayers, AStoredGaugeTooLargeForLayersPaintsIntoItsForm)
{
    // The classes have to be registered before the form text is read, because the text names them.
    Vcl::RegisterClasses();
    std::unique_ptr<Vcl::TForm> Form(Rtl::New<Vcl::TForm>(nullptr));
    Rtl::ReadComponentText(ZV::Dravik::Testing::DataFileBytes("form-gauge-32767.form"), *Form);
    ASSERT_EQ(Form->ControlCount(), 1);
    EXPECT_EQ(Form->Controls(0)->Width(), 32767);
    Gdip::TZVGPBitmap Bitmap(Form->Width(), Form->Height());
    ASSERT_NO_THROW(Form->PaintToSurface(Bitmap.Surface()));
    // Its corner lies outside the round dial; moved to show its middle, the knob shows.
    const Gdip::TZVGPColor FormColour = Bitmap.Pixel(0, 0);
    // Half of 32767 is 16383 in whole numbers, so the control starts at -16333 and its middle
    // falls on the form's pixel (50, 50).
    Form->Controls(0)->SetBounds(50 - 32767 / 2, 50 - 32767 / 2, 32767, 32767);
    ASSERT_NO_THROW(Form->PaintToSurface(Bitmap.Surface()));
    EXPECT_NE(Bitmap.Pixel(50, 50), FormColour);
}

TEST_F(HostPaint, TheShippedGaugePaintsTheSameBufferedAroundItsHands)
{
    for (const int32_t Quality : {1, 2}) {
        Reset();
        Host->LoadSVGResource("CircularGaugeSVG");
        // The element is looked up after the resource is loaded, as it belongs to the newly loaded
        // document.
        Host->SetActiveSVGElement(&Host->Element("Hands"));
        Host->SetQuality(Quality);
        EXPECT_TRUE(LooksWhole(*Paint(), "gauge-hands-q" + std::to_string(Quality)));
        // The whole painting made for the comparison runs unbuffered and adds no rebuild.
        EXPECT_EQ(Host->BufferRebuildCount(), 1);
    }
}

// Paints the control straight onto a context to see what the paint leaves on it.
class HostPaintFailure : public HostPaint {
protected:
    void ThrowOnDrawingCall(int Which)
    {
        Host->SetOnDrawing([this, Which](Rtl::TObject*, const Gfx::TMatrix&, Gdip::TZVGPCanvas&, const Gfx::TRectF&,
                                         bool&) {
            // Noted before the throw, so the opacity in force during the failing call can still be
            // checked after the document's own has been restored.
            OpacityWhileDrawing = Host->SVG().GetOpacity();
            if (++Calls == Which)
                throw std::runtime_error("drawing failed");
        });
    }

    // Paints onto a fresh context; answers whether its matrix came back untouched.
    bool PaintLeavesTheContextAlone()
    {
        // A new cairo context starts with the identity matrix, so any other matrix after the
        // exception was left there by the painting.
        Gdip::TZVGPBitmap Bitmap(120, 120);
        cairo_t* Context = cairo_create(Bitmap.Surface());
        EXPECT_THROW(Host->PaintOnto(Context), std::runtime_error);
        cairo_matrix_t M;
        cairo_get_matrix(Context, &M);
        // Exact comparison is right here: restoring the saved state gives back the very same
        // numbers, while undoing a transform by its inverse could leave rounding errors.
        const bool Identity = M.xx == 1 && M.yx == 0 && M.xy == 0 && M.yy == 1 && M.x0 == 0 && M.y0 == 0;
        cairo_destroy(Context);
        return Identity;
    }

    int Calls = 0;
    // Lies outside the range of an opacity, so it shows when the handler has not run.
    float OpacityWhileDrawing = -1;
};

TEST_F(HostPaintFailure, AFailingWholeDrawingRestoresTheDocumentsOpacityAndTheContext)
{
    Host->SetBuffered(false);
    Host->SetOpacity(0.5f);
    Host->SVG().SetOpacity(0.8f);
    // Without a shift, a matrix that was not restored would still be the identity and go
    // unnoticed.
    Host->Transform().SetMatrix(Gfx::CreateTranslateZVMatrix(5, 5));
    ThrowOnDrawingCall(1);
    EXPECT_TRUE(PaintLeavesTheContextAlone());
    // The control's 0.5 multiplies the document's own 0.8 while drawing, giving 0.4.
    EXPECT_FLOAT_EQ(OpacityWhileDrawing, 0.4f);
    EXPECT_FLOAT_EQ(Host->SVG().GetOpacity(), 0.8f);
}

TEST_F(HostPaintFailure, AFailingBufferedPaintReleasesEverythingAndRebuildsNextTime)
{
    struct TCase {
        const char* Name;
        int FailingCall;
        int32_t Quality;
    };
    // The calls are the background layer, the foreground layer, then the moving element.
    for (const TCase C : {TCase{"background layer", 1, 1}, {"foreground layer", 2, 3}, {"moving element", 3, 3},
                          {"moving element on the canvas", 3, 1}}) {
        Reset();
        // Reset replaces the form and host but not the fixture's own counter, which would
        // otherwise run on from the previous case.
        Calls = 0;
        Host->SetQuality(C.Quality);
        Host->Transform().SetMatrix(Gfx::CreateTranslateZVMatrix(3, 2));
        ThrowOnDrawingCall(C.FailingCall);
        EXPECT_TRUE(PaintLeavesTheContextAlone()) << C.Name;
        // Calls 1 and 2 build the layers. By call 3 both are complete, so a failure of the moving
        // element leaves them usable.
        EXPECT_EQ(Host->NeedBuffers(), C.FailingCall <= 2) << C.Name << ": half-built layers stay stale";
        Host->SetOnDrawing(nullptr);
        const TBitmap Bitmap = Paint();
        // The count is 1 either way: a failed build is not counted and is made up for now, while
        // after a failure at call 3 the layers built by the first painting are used again.
        EXPECT_EQ(Host->BufferRebuildCount(), 1) << C.Name;
        EXPECT_TRUE(LooksWhole(*Bitmap, std::string("after-failure-") + C.Name)) << C.Name;
    }
}

} // namespace
