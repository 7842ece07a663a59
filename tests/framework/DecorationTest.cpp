/*
 * Exercises the decoration of live instruments: the enumerated value, the path held by the
 * drawing's decoration element, and the link between the two. Setting a value replaces the
 * element's path, while setting a path turns the value into dcCustom. Many tests clear the stale
 * state, note the repaint count, make one change and then compare the value, the path text, the
 * buffer flag and the count. Further groups cover drawings whose element is absent or of another
 * type, the round trip through form text, and a painted sheet of all built-in shapes compared
 * pixel by pixel.
 */
#include "InstrumentOnForm.h"
#include "TestInstrument.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormStream.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;

// At y = 60 the triangle spans x = 30 to 70, and at y = 30 only 45 to 55. The pixel checks rely on
// this: 50,60 lies inside and 25,30 beside it.
constexpr const char* Triangle = "M 20,80 50,20 80,80 Z";

// The text a path reads back as once parsed, so that shapes compare whatever their spelling.
std::string Normalised(const std::string& Text)
{
    Gfx::TZVPathData Path;
    Path.SetPathString(Text);
    return Path.GetPathString();
}

// A missing element gives a marker that no path reads back as, so a comparison fails with a
// readable message instead of dereferencing null.
std::string DecorationText(const TTestInstrument& I)
{
    const Gfx::TZVPathData* Path = I.GetDecorationPath();
    return Path ? Path->GetPathString() : "<no element>";
}

// Dereferences the path unchecked, so it suits only instruments whose drawing has the decoration
// element.
bool DecorationEmpty(const TTestInstrument& I) { return I.GetDecorationPath()->IsEmpty(); }

// The path is a local that dies on return, so this works only because the instrument copies what
// it is given.
void SetCustomPath(TTestInstrument& I, const std::string& Text)
{
    Gfx::TZVPathData Path;
    Path.SetPathString(Text);
    I.SetDecorationPath(Path);
}

using DecorationOnForm = InstrumentOnForm<>;

TEST(DecorationPresets, ABoltPresetShowsTheBoltAfterConstruction)
{
    // Created without an owner, so the unique_ptr alone is responsible for deleting it.
    std::unique_ptr<TBoltInstrument> I(Rtl::New<TBoltInstrument>(nullptr));
    EXPECT_EQ(I->Decoration(), TDecoration::dcBolt);
    EXPECT_EQ(DecorationText(*I), Normalised("m 50,0 0,43 24,0 -24,57 0,-43 -24,0 24,-57 z"));
}

TEST(DecorationPresets, WithoutAPresetTheDrawingsPlaceholderIsEmptied)
{
    std::unique_ptr<TTestInstrument> I(Rtl::New<TTestInstrument>(nullptr));
    EXPECT_EQ(I->Decoration(), TDecoration::dcNone);
    // The element itself is still there, since the helper dereferences its path; only its contents
    // are gone.
    EXPECT_TRUE(DecorationEmpty(*I));
}

struct TShapeCase {
    TDecoration Value;
    const char* TableShape;
    // What the dials draw instead; the table's shape when they have none of their own.
    const char* DialShape;
};

TEST_F(DecorationOnForm, TheDialsDrawTheirOwnStarRingAndGlobeAndTheTableShapesOtherwise)
{
    // dcDragon has no dial shape, so both of its columns hold the table's text and the dial
    // setting must make no difference.
    const TShapeCase Cases[] = {
        {TDecoration::dcStar, DecorationShape(TDecoration::dcStar), DialDecorationShape(TDecoration::dcStar)},
        {TDecoration::dcModern, DecorationShape(TDecoration::dcModern), DialDecorationShape(TDecoration::dcModern)},
        {TDecoration::dcGlobe, DecorationShape(TDecoration::dcGlobe), DialDecorationShape(TDecoration::dcGlobe)},
        {TDecoration::dcDragon, DecorationShape(TDecoration::dcDragon), DecorationShape(TDecoration::dcDragon)},
    };
    for (const TShapeCase& Case : Cases) {
        SCOPED_TRACE(DecorationName(Case.Value));
        for (bool Dial : {false, true}) {
            Instrument->UseDialShapes = Dial;
            // Setting the value an instrument already has does nothing. Without this reset the
            // second pass would start with the case's value in place, and neither the path nor the
            // count would move.
            Instrument->SetDecoration(TDecoration::dcNone);
            // Comes after the reset, which is itself a change, so that the buffer flag checked
            // below can only stem from the call under test.
            ClearStale();
            const int32_t Repaints = Instrument->InvalidateCount();
            Instrument->SetDecoration(Case.Value);
            EXPECT_EQ(DecorationText(*Instrument), Normalised(Dial ? Case.DialShape : Case.TableShape));
            EXPECT_TRUE(Instrument->NeedBuffers());
            EXPECT_EQ(Instrument->InvalidateCount(), Repaints + 1);
        }
    }
    // If both texts were equal, the loop above could not tell which of the two had been used.
    EXPECT_STRNE(DialDecorationShape(TDecoration::dcStar), DecorationShape(TDecoration::dcStar));
}

TEST_F(DecorationOnForm, ACustomPathIsCopiedAndMakesTheDecorationCustom)
{
    ClearStale();
    const int32_t Repaints = Instrument->InvalidateCount();
    Gfx::TZVPathData Path;
    Path.SetPathString(Triangle);
    Instrument->SetDecorationPath(Path);
    EXPECT_EQ(Instrument->Decoration(), TDecoration::dcCustom);
    EXPECT_TRUE(Instrument->IsDecorationPathStored());
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // calls that were made.
    EXPECT_EQ(Instrument->Calls, std::vector<std::string>{}) << "the path is set without UpdateDecoration";
    EXPECT_TRUE(Instrument->NeedBuffers());
    EXPECT_EQ(Instrument->InvalidateCount(), Repaints + 1);
    // A copy: the instrument keeps no hold on the path it was given.
    Path.Clear();
    EXPECT_EQ(DecorationText(*Instrument), Normalised(Triangle));
    // Inside the triangle and beside it.
    EXPECT_TRUE(ColorNear(PixelAt(50, 60), FixtureDecorationFill, 2));
    EXPECT_TRUE(ColorNear(PixelAt(25, 30), FormColor, 2));
}

TEST_F(DecorationOnForm, ACustomPathSurvivesLaterBracketsAndInitialisations)
{
    SetCustomPath(*Instrument, Triangle);
    // Closing a bracket works on the decoration element again, which must not wipe a path that the
    // enumerated value alone cannot restore. The nesting covers an inner close as well as the
    // outer one.
    Instrument->BeginUpdate();
    Instrument->BeginUpdate();
    Instrument->EndUpdate();
    Instrument->EndUpdate();
    EXPECT_EQ(DecorationText(*Instrument), Normalised(Triangle));
    // Initialising again carries the same risk, as construction empties the path of an instrument
    // without a preset.
    Instrument->InitializeGauge();
    EXPECT_EQ(DecorationText(*Instrument), Normalised(Triangle));
    EXPECT_EQ(Instrument->Decoration(), TDecoration::dcCustom);
    EXPECT_TRUE(ColorNear(PixelAt(50, 60), FixtureDecorationFill, 2));
}

TEST_F(DecorationOnForm, ChoosingCustomAgainStartsEmptyAndTheCurrentValueDoesNothing)
{
    SetCustomPath(*Instrument, Triangle);
    ClearStale();
    const int32_t Repaints = Instrument->InvalidateCount();
    // The value is dcCustom already, so the call returns without an update or a repaint and the
    // triangle stays.
    Instrument->SetDecoration(TDecoration::dcCustom);
    EXPECT_TRUE(Instrument->Calls.empty());
    EXPECT_EQ(Instrument->InvalidateCount(), Repaints);
    EXPECT_EQ(DecorationText(*Instrument), Normalised(Triangle));

    // Leaving dcCustom drops the path for good. The instrument does not remember it, so coming
    // back to dcCustom below finds an empty path and not the triangle.
    Instrument->SetDecoration(TDecoration::dcNone);
    EXPECT_TRUE(DecorationEmpty(*Instrument));
    EXPECT_FALSE(Instrument->IsDecorationPathStored());
    Instrument->SetDecoration(TDecoration::dcCustom);
    EXPECT_TRUE(DecorationEmpty(*Instrument));
    // From a built-in shape too.
    Instrument->SetDecoration(TDecoration::dcBolt);
    Instrument->SetDecoration(TDecoration::dcCustom);
    EXPECT_TRUE(DecorationEmpty(*Instrument));
    // The same pixel shows the decoration's fill while the triangle is set; now the form shows
    // through.
    EXPECT_TRUE(ColorNear(PixelAt(50, 60), FormColor, 2));
}

TEST_F(DecorationOnForm, TheDecorationPathIsTheElementsLiveData)
{
    ClearStale();
    const int32_t Repaints = Instrument->InvalidateCount();
    Gfx::TZVPathData* Live = Instrument->GetDecorationPath();
    // Identity is checked, not equality: the caller receives the element's own data, so no setter
    // stands between an edit and the drawing.
    ASSERT_EQ(Live, &Instrument->Element<Svg::TSVGPath>("Decoration").Data());
    Live->SetPathString(Triangle);
    // An edit through the pointer neither counts a repaint nor marks the buffers, although the
    // next pixel read shows it. Code that edits this way has to ask for the repaint itself.
    EXPECT_EQ(Instrument->InvalidateCount(), Repaints);
    EXPECT_FALSE(Instrument->NeedBuffers());
    EXPECT_TRUE(ColorNear(PixelAt(50, 60), FixtureDecorationFill, 2));
}

TEST(DecorationStored, OnlyACustomDecorationStoresItsPath)
{
    std::unique_ptr<TTestInstrument> I(Rtl::New<TTestInstrument>(nullptr));
    // Runs through the ordinals 0 to 26 on one instrument. dcCustom comes at 1, so the built-in
    // values after it also show that the answer turns false again.
    for (int32_t Ordinal = 0; Ordinal <= static_cast<int32_t>(TDecoration::dcAutumn); ++Ordinal) {
        const auto Value = static_cast<TDecoration>(Ordinal);
        I->SetDecoration(Value);
        EXPECT_EQ(I->IsDecorationPathStored(), Value == TDecoration::dcCustom) << DecorationName(Value);
    }
}

TEST(DecorationMissing, WithoutTheElementOnlyTheRepaintOfUpdateDecorationRemains)
{
    std::unique_ptr<TUndecoratedInstrument> I(Rtl::New<TUndecoratedInstrument>(nullptr));
    I->SetBuffered(false);
    // Read after the buffering change, so that a repaint caused by that call cannot enter the
    // comparison.
    int32_t Repaints = I->InvalidateCount();
    // With no element to receive the path the call has no effect at all, and the value is not
    // switched to dcCustom either.
    SetCustomPath(*I, Triangle);
    EXPECT_EQ(I->Decoration(), TDecoration::dcNone);
    EXPECT_EQ(I->InvalidateCount(), Repaints);
    EXPECT_EQ(I->GetDecorationPath(), nullptr);

    // Setting a value differs: it marks the buffers and repaints once even though there is no path
    // to change.
    I->SetDecoration(TDecoration::dcStar);
    EXPECT_EQ(I->InvalidateCount(), Repaints + 1);
    EXPECT_TRUE(I->NeedBuffers());
}

// The decoration id on the drawing's level bar, a rectangle: its colours are read, its path
// is not there.
class TRectDecoratedInstrument : public TTestInstrument {
protected:
    std::string DecorationId() const override { return "Level"; }
};

// The decoration id on a gradient, which has no colours to read either.
class TGradientDecoratedInstrument : public TTestInstrument {
protected:
    std::string DecorationId() const override { return "GreyWalk"; }
};

TEST(DecorationNotAPath, ConstructionRaisesInvalidCastAndLeavesNothingBehind)
{
    std::unique_ptr<ZV::Dravik::TFrameworkForm> Owner(Rtl::New<ZV::Dravik::TFrameworkForm>(nullptr));
    // The form is passed as owner so that a half-built instrument left behind by the exception
    // would show up in its component count.
    EXPECT_THROW(Rtl::New<TRectDecoratedInstrument>(Owner.get()), Rtl::EInvalidCast);
    EXPECT_THROW(Rtl::New<TGradientDecoratedInstrument>(Owner.get()), Rtl::EInvalidCast);
    EXPECT_EQ(Owner->ComponentCount(), 0);
}

TEST_F(DecorationOnForm, ADecorationElementThatIsNoPathRaisesInvalidCastFromEveryOperation)
{
    // The real path element gives up the id before the level bar takes it, so the two never share
    // it and the lookup can only find the bar.
    Instrument->Element<Svg::TSVGPath>("Decoration").SetId("");
    Instrument->Element<Svg::TSVGGraphicElement>("Level").SetId("Decoration");
    Gfx::TZVPathData Path;
    Path.SetPathString(Triangle);
    EXPECT_THROW(Instrument->GetDecorationPath(), Rtl::EInvalidCast);
    // The two setters work in opposite order. This one needs the element before it changes the
    // value, so a raise leaves dcNone; setting a value stores it first and reaches the element
    // afterwards.
    EXPECT_THROW(Instrument->SetDecorationPath(Path), Rtl::EInvalidCast);
    EXPECT_EQ(Instrument->Decoration(), TDecoration::dcNone) << "nothing was set";
    EXPECT_THROW(Instrument->SetDecoration(TDecoration::dcStar), Rtl::EInvalidCast);
    EXPECT_EQ(Instrument->Decoration(), TDecoration::dcStar) << "stored before the edit failed";
    Instrument->BeginUpdate();
    // The bracket has to count as closed even when closing it raises; otherwise the instrument
    // would stay in its updating state.
    EXPECT_THROW(Instrument->EndUpdate(), Rtl::EInvalidCast);
    EXPECT_FALSE(Instrument->IsUpdating());
}

// Applies shapes of its own instead of the base's, as the traffic light does for its lamps; its
// decoration id names the group that carries their common paint.
class TOwnShapesInstrument : public TTestInstrument {
public:
    // Counts the updates instead of applying shapes, which shows that the base handed the work
    // over.
    int OwnUpdates = 0;

protected:
    // Names a group, from which no path can be taken. Any attempt by the base class to empty a
    // path under this id would raise.
    std::string DecorationId() const override { return "Parts"; }
    void UpdateDecoration() override { ++OwnUpdates; }
};

TEST(DecorationOwnShapes, ChoosingCustomLeavesAGroupIdToTheClassesOwnUpdate)
{
    std::unique_ptr<TOwnShapesInstrument> I(Rtl::New<TOwnShapesInstrument>(nullptr));
    // Taken after construction, so updates made while the instrument was being built are not
    // counted.
    const int Before = I->OwnUpdates;
    // Each value differs from the one before, starting from dcNone, so all four calls are real
    // changes and each adds one update. A repeated value would be skipped and break the count.
    for (TDecoration Value : {TDecoration::dcCustom, TDecoration::dcStar, TDecoration::dcCustom, TDecoration::dcNone})
        EXPECT_NO_THROW(I->SetDecoration(Value)) << DecorationName(Value);
    EXPECT_EQ(I->OwnUpdates, Before + 4);
    EXPECT_EQ(I->Decoration(), TDecoration::dcNone);
}

class DecorationFormText : public ::testing::Test {
protected:
    // The text names its class, as in "object Gauge: TTestInstrument", and reading can create only
    // classes that were registered beforehand.
    static void SetUpTestSuite() { RegisterTestInstruments(); }

    // Ownership passes from the component pointer to the typed one only when the cast succeeds. If
    // it fails, the component is deleted here and the caller gets null, which the tests assert
    // against before using the result.
    static std::unique_ptr<TTestInstrument> ReadBack(const std::string& Text)
    {
        std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
        auto* Typed = dynamic_cast<TTestInstrument*>(Read.get());
        if (Typed)
            Read.release();
        return std::unique_ptr<TTestInstrument>(Typed);
    }
};

TEST_F(DecorationFormText, AStoredCustomDecorationReadsBackAndLasts)
{
    std::unique_ptr<TTestInstrument> Written(Rtl::New<TTestInstrument>(nullptr));
    SetCustomPath(*Written, Triangle);
    const std::string Text = Rtl::WriteComponentText(*Written);
    // The " = " in the search text keeps it from matching the DecorationPath line.
    const size_t Decoration = Text.find("Decoration = dcCustom");
    const size_t Path = Text.find("DecorationPath = '" + Normalised(Triangle) + "'");
    ASSERT_NE(Decoration, std::string::npos) << Text;
    ASSERT_NE(Path, std::string::npos) << Text;
    // The value is written ahead of the path: choosing dcCustom starts with an empty path, which
    // the DecorationPath line then fills.
    EXPECT_LT(Decoration, Path);

    std::unique_ptr<TTestInstrument> Read = ReadBack(Text);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Decoration(), TDecoration::dcCustom);
    EXPECT_EQ(DecorationText(*Read), Normalised(Triangle));
    // One more bracket after reading makes sure the path that was read is kept as firmly as one
    // set by code.
    Read->BeginUpdate();
    Read->EndUpdate();
    EXPECT_EQ(DecorationText(*Read), Normalised(Triangle));
}

TEST_F(DecorationFormText, ABuiltInShapeIsStoredByItsNameAlone)
{
    std::unique_ptr<TTestInstrument> Written(Rtl::New<TTestInstrument>(nullptr));
    Written->SetDecoration(TDecoration::dcAnchor);
    const std::string Text = Rtl::WriteComponentText(*Written);
    EXPECT_NE(Text.find("Decoration = dcAnchor"), std::string::npos) << Text;
    EXPECT_EQ(Text.find("DecorationPath"), std::string::npos) << Text;

    std::unique_ptr<TTestInstrument> Read = ReadBack(Text);
    ASSERT_NE(Read, nullptr);
    // Only the name was stored, so the path read back was looked up in the table again.
    EXPECT_EQ(DecorationText(*Read), Normalised(DecorationShape(TDecoration::dcAnchor)));
}

TEST_F(DecorationFormText, WithoutTheElementACustomDecorationStoresNoPath)
{
    std::unique_ptr<TUndecoratedInstrument> Written(Rtl::New<TUndecoratedInstrument>(nullptr));
    Written->SetDecoration(TDecoration::dcCustom);
    // The stored check goes by the value alone and is true here. No path line is written all the
    // same, because the instrument has no path to give.
    ASSERT_TRUE(Written->IsDecorationPathStored());
    const std::string Text = Rtl::WriteComponentText(*Written);
    EXPECT_NE(Text.find("Decoration = dcCustom"), std::string::npos) << Text;
    EXPECT_EQ(Text.find("DecorationPath"), std::string::npos) << Text;
}

TEST_F(DecorationFormText, TheDefaultsStoreNothing)
{
    std::unique_ptr<TTestInstrument> Written(Rtl::New<TTestInstrument>(nullptr));
    Written->SetName("Gauge");
#if ZV_FMX
    // The framework's size and place have no defaults there.
    EXPECT_EQ(Rtl::WriteComponentText(*Written), "object Gauge: TTestInstrument\n  Height = 200\n  Position.X = 0\n"
                                                 "  Position.Y = 0\n  Width = 200\nend\n");
#else
    // The whole text is compared, so a property whose default no longer matches its initial value
    // would show up as an extra line.
    EXPECT_EQ(Rtl::WriteComponentText(*Written), "object Gauge: TTestInstrument\nend\n");
#endif
}

// Every built-in shape drawn by an instrument, five to a row, for a person to look at.
class DecorationContactSheet : public ::testing::Test {
protected:
    static constexpr int32_t Tile = 100;
    static constexpr int32_t Columns = 5;
    static constexpr int32_t First = static_cast<int32_t>(TDecoration::dcStar);
    // 26 - 2 + 1 = 25 shapes, so dcNone and dcCustom get no tile.
    static constexpr int32_t Count = static_cast<int32_t>(TDecoration::dcAutumn) - First + 1;

    DecorationContactSheet()
    {
        // Rounds up so that a partly filled last row still gets its height: (25 + 4) / 5 = 5 rows,
        // and a sheet of 500 by 500 pixels.
        const int32_t Rows = (Count + Columns - 1) / Columns;
        Form->SetBounds(0, 0, Columns * Tile, Rows * Tile);
        // Opaque white is what Coverage takes as not covered, so the two must be changed together.
        Form->SetColor(0xFFFFFFFF);
        for (int32_t I = 0; I < Count; ++I) {
            // Owned by the form; the vector keeps plain pointers that are valid only as long as
            // the form lives.
            auto* Gauge = Rtl::New<TTestInstrument>(Form.get());
            // Tiles fill row by row. For I = 7 the column is 2 and the row 1, which places the
            // tile at 200,100.
            Gauge->SetBounds(I % Columns * Tile, I / Columns * Tile, Tile, Tile);
            // Hides the rest of the drawing, which would otherwise count as covered in every tile
            // and make the shapes look alike.
            Gauge->Element<Svg::TSVGGraphicElement>("Parts").SetVisible(false);
            Gauge->SetDecorationFillColor(0xFF2F5D8A);
            // A colour with zero alpha paints no outline, so the coverage comes from the fill
            // alone.
            Gauge->SetDecorationStrokeColor(0);
            Gauge->SetDecoration(static_cast<TDecoration>(First + I));
            Gauge->SetParent(Form.get());
            Gauges.push_back(Gauge);
        }
    }

    // Which pixels of tile I the shape covers.
    static std::vector<bool> Coverage(const Gdip::TZVGPBitmap& Sheet, int32_t I)
    {
        // One entry per pixel, row by row, in the same order for each tile, so two results can be
        // compared index by index. A partly covered edge pixel is no longer pure white and counts
        // as covered.
        std::vector<bool> Covered;
        for (int32_t Y = 0; Y < Tile; ++Y)
            for (int32_t X = 0; X < Tile; ++X)
                Covered.push_back(Sheet.Pixel(I % Columns * Tile + X, I / Columns * Tile + Y) != 0xFFFFFFFF);
        return Covered;
    }

    std::unique_ptr<ZV::Dravik::TFrameworkForm> Form{Rtl::New<ZV::Dravik::TFrameworkForm>(nullptr)};
    std::vector<TTestInstrument*> Gauges;
};

TEST_F(DecorationContactSheet, EveryShapeStaysInItsBoxAndLooksLikeNoOther)
{
    Gdip::TZVGPBitmap Sheet(Form->Width(), Form->Height());
    Form->PaintToSurface(Sheet.Surface());
    // Saved ahead of the checks, so the picture is there to look at when one of them fails.
    Sheet.SaveToPNG(std::string(ZV_TEST_OUTPUT_DIR) + "/decoration-shapes.png");

    std::vector<std::vector<bool>> Covered;
    for (int32_t I = 0; I < Count; ++I) {
        const TDecoration Value = Gauges[I]->Decoration();
        SCOPED_TRACE(DecorationName(Value));
        const Gfx::TRectF Bounds = Gauges[I]->GetDecorationPath()->GetBounds();
        EXPECT_GE(Bounds.Left, -1);
        EXPECT_GE(Bounds.Top, -1);
        EXPECT_LE(Bounds.Right, 101);
        EXPECT_LE(Bounds.Bottom, 101);
        Covered.push_back(Coverage(Sheet, I));
        // 100 * 100 / 20 = 500, so a shape must cover more than five percent of its tile.
        EXPECT_GT(std::count(Covered.back().begin(), Covered.back().end(), true), Tile * Tile / 20);
    }
    for (int32_t A = 0; A < Count; ++A)
        for (int32_t B = A + 1; B < Count; ++B) {
            int32_t Differing = 0;
            for (size_t P = 0; P < Covered[A].size(); ++P)
                Differing += Covered[A][P] != Covered[B][P];
            // More than 100 of the 10,000 pixels must differ, one percent of a tile. This compares
            // what was painted, so two shapes with different texts but nearly the same look fail
            // here.
            EXPECT_GT(Differing, Tile * Tile / 100)
                << DecorationName(Gauges[A]->Decoration()) << " and " << DecorationName(Gauges[B]->Decoration());
        }
}

} // namespace
