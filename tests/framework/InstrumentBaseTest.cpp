/*
 * Exercises the behaviour that instruments inherit from their base class, using a test instrument
 * that records its hook calls as strings in Calls. The fixture tests put it on a form and judge it
 * by four signs: the recorded calls, the repaint count, the stale mark read through NeedBuffers,
 * and painted pixels. They first call ClearStale, which turns buffering off and empties Calls,
 * wherever leftovers from set-up could pass for a result. Repaint counts are compared with a
 * baseline taken just before the action, because set-up has already caused some. Tables of cases
 * run one rule over several wrappers or setters on a single instrument, so later rows see what
 * earlier ones left.
 */
#include "InstrumentOnForm.h"
#include "TestInstrument.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormStream.h"
#include "platform/rtl/FormatFloat.h"
#include "tests/gdiplus/PixelChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;
using PixelChecks::ColorNear;
using Strings = std::vector<std::string>;

using InstrumentBase = InstrumentOnForm<>;

TEST(InstrumentConstruction, LoadsTheDrawingReadsItsColoursThenTakesDefaultsAndInitialisesOnce)
{
    // No owner is passed, so the unique_ptr alone frees the instrument.
    std::unique_ptr<TTestInstrument> I(Rtl::New<TTestInstrument>(nullptr));
#if ZV_FMX
    // The FMX host leaves the size to the framework, which starts with none.
    const Strings HostSize{};
    const std::string Loaded = "LoadSVGProperties 0x0 ''";
    // Height is set before width, so the first call shows the old width: 0x200, then 200x200. The
    // host's own sizing below follows the same order, 0x50 and then 50x50.
    const Strings Sized{"Resize 0x200", "Resize 200x200"};
#else
    const Strings HostSize{"Resize 0x50", "Resize 50x50"};
    const std::string Loaded = "LoadSVGProperties 50x50 ''";
    const Strings Sized{"Resize 50x200", "Resize 200x200"};
#endif
    Strings Expected = HostSize;
    // Before the defaults: still the host's size, no format yet.
    Expected.insert(Expected.end(), {"GetSVGResourceName", "LoadSVGResource TestInstrumentSVG", Loaded});
    Expected.insert(Expected.end(), Sized.begin(), Sized.end());
    // The tail runs at the final size, and DoInitializeGauge stands in it once. Design, gradients
    // and light must not add worker calls of their own while the defaults are taken.
    Expected.insert(Expected.end(), {"Created 200x200", "AfterConstruction", "DoInitializeGauge", "UpdateDecoration",
                                     "DoUpdateParts", "DoUpdateDesign"});
    // The whole list is compared, so an extra, missing or reordered call fails the test, not just
    // a wrong one.
    EXPECT_EQ(I->Calls, Expected);
    EXPECT_EQ(I->DecorationFillColor(), FixtureDecorationFill);
    EXPECT_EQ(I->DecorationStrokeColor(), FixtureDecorationStroke);
    EXPECT_EQ(I->Design(), TSVGDesign::sdDetailed);
    EXPECT_TRUE(I->EnableGradients());
    EXPECT_EQ(I->LightColor(), 0xFFFFFFFFu);
    EXPECT_EQ(I->GetShadowColor(), 0xFF000000u);
    EXPECT_EQ(I->FormatStr(), "0.#");
    EXPECT_EQ(I->Decoration(), TDecoration::dcNone);
    EXPECT_EQ(I->Width(), 200);
    EXPECT_EQ(I->Height(), 200);
    EXPECT_FALSE(I->IsUpdating());
    EXPECT_FALSE(I->OnChange());
}

TEST(InstrumentConstruction, TheBaseNamesNoDrawingAndLeavesNothingBehind)
{
    // The owner is there to show that a constructor that throws also takes the component off its
    // owner's list. A leftover entry would point at freed memory and be freed again with the
    // owner.
    std::unique_ptr<ZV::Dravik::TFrameworkForm> Owner(Rtl::New<ZV::Dravik::TFrameworkForm>(nullptr));
    EXPECT_THROW(Rtl::New<TZVSVGCustomInstrument>(Owner.get()), Rtl::EResNotFound);
    EXPECT_EQ(Owner->ComponentCount(), 0);
    EXPECT_THROW(Rtl::New<TZVSVGCustomInstrument>(nullptr), Rtl::EResNotFound);
}

TEST(InstrumentConstruction, ADrawingWithoutTheDecorationIdReadsNoColours)
{
    std::unique_ptr<TUndecoratedInstrument> I(Rtl::New<TUndecoratedInstrument>(nullptr));
    // The colours are read from the drawing's decoration element. With no such element they stay 0
    // and the path lookup gives null instead of raising.
    EXPECT_EQ(I->DecorationFillColor(), 0u);
    EXPECT_EQ(I->DecorationStrokeColor(), 0u);
    EXPECT_EQ(I->GetDecorationPath(), nullptr);
}

TEST_F(InstrumentBase, NestedBracketsInitialiseOnceWhenTheOutermostCloses)
{
    Instrument->Calls.clear();
    Instrument->BeginUpdate();
    Instrument->BeginUpdate();
    // Two opens and one close leave the count at one, so the instrument is still updating and the
    // initialisation stays put off until the second close.
    Instrument->EndUpdate();
    EXPECT_TRUE(Instrument->IsUpdating());
    EXPECT_EQ(Instrument->CountOf("DoInitializeGauge"), 0);
    Instrument->EndUpdate();
    EXPECT_FALSE(Instrument->IsUpdating());
    EXPECT_EQ(Instrument->CountOf("DoInitializeGauge"), 1);
}

TEST_F(InstrumentBase, AnUnpairedEndUpdateIsIgnored)
{
    Instrument->Calls.clear();
    Instrument->EndUpdate();
    EXPECT_FALSE(Instrument->IsUpdating());
    EXPECT_TRUE(Instrument->Calls.empty());
    // Had the count gone negative, this bracket would never initialise.
    Instrument->BeginUpdate();
    EXPECT_TRUE(Instrument->IsUpdating());
    Instrument->EndUpdate();
    EXPECT_EQ(Instrument->CountOf("DoInitializeGauge"), 1);
}

TEST_F(InstrumentBase, WorkInTheUpdateBracketInitialisesOnceAtItsCloseAlsoWhenItRaises)
{
    Instrument->Calls.clear();
    Instrument->InUpdateBracket([&] {
        EXPECT_TRUE(Instrument->IsUpdating());
        // This call falls inside the bracket and does nothing by itself. The single
        // DoInitializeGauge counted below comes from the closing of the bracket.
        Instrument->InitializeGauge();
    });
    EXPECT_FALSE(Instrument->IsUpdating());
    EXPECT_EQ(Instrument->CountOf("DoInitializeGauge"), 1);

    Instrument->Calls.clear();
    // The bracket must close on the way out of an exception too. Otherwise the instrument would
    // stay in its updating state and ignore later calls to InitializeGauge.
    EXPECT_THROW(Instrument->InUpdateBracket([] { throw std::runtime_error("a preset fails"); }), std::runtime_error);
    EXPECT_FALSE(Instrument->IsUpdating()) << "closed before the error passed on";
    EXPECT_EQ(Instrument->CountOf("DoInitializeGauge"), 1);
}

TEST_F(InstrumentBase, FreedElementsLeaveTheirParentAndTheIdTable)
{
    Svg::TSVGElement& Parts = Instrument->Element<Svg::TSVGGraphicElement>("Parts");
    // An unknown id in the middle of the list is passed over, and the ids after it are still
    // handled: Level goes as well as Swatch.
    Instrument->FreeElements({"Swatch", "NoSuchElement", "Level"});
    EXPECT_EQ(Parts.Items().Count(), 0);
    Svg::TSVGGraphicElement* Found = nullptr;
    // The id table holds plain pointers to elements, so an entry that outlived its element would
    // hand out freed memory at the next lookup.
    EXPECT_FALSE(Instrument->SVG().IdTable().TryGetValue("Level", Found));
    EXPECT_FALSE(Instrument->SVG().IdTable().TryGetValue("Swatch", Found));
    // Level is already gone, so its id now counts as unknown and a second request to free it is
    // harmless. An id that exists but belongs to a gradient raises instead.
    Instrument->FreeElements({"Level"});
    EXPECT_THROW(Instrument->FreeElements({"LevelGradient"}), Rtl::EInvalidCast) << "not a graphic element";
}

TEST_F(InstrumentBase, FreeingTheMovingElementOrWhatHoldsItLeavesNoMovingElement)
{
    auto& Swatch = Instrument->Element<Svg::TSVGGraphicElement>("Swatch");
    // The active element is the one that moves. The instrument keeps a bare pointer to it, so
    // freeing it, or an element above it in the tree, has to reset that pointer.
    Instrument->SetActiveSVGElement(&Swatch);
    EXPECT_FALSE(ColorNear(PixelAt(20, 100), FormColor, 2)) << "the level bar is painted";
    // Clears the mark again, so that a true NeedBuffers after the next call can come from
    // FreeElements alone.
    ClearStale();
    Instrument->FreeElements({"Level"});
    EXPECT_EQ(Instrument->ActiveSVGElement(), &Swatch) << "a sibling's going keeps it";
    EXPECT_TRUE(Instrument->NeedBuffers()) << "the sibling was in the cached layers";
    EXPECT_TRUE(ColorNear(PixelAt(20, 100), FormColor, 2));
    ClearStale();
    // Swatch is not named here, but it lies inside Parts and is destroyed with it. A check of the
    // named ids alone would miss this and leave the active pointer dangling.
    Instrument->FreeElements({"Parts"});
    EXPECT_EQ(Instrument->ActiveSVGElement(), nullptr);
    EXPECT_TRUE(Instrument->NeedBuffers());
    // Painted whole, without the freed swatch.
    EXPECT_TRUE(ColorNear(PixelAt(80, 100), FormColor, 2));
}

TEST_F(InstrumentBase, InitialisationWhileUpdatingDoesNothing)
{
    Instrument->BeginUpdate();
    // Runs after BeginUpdate, so the list starts empty although the bracket is already open.
    ClearStale();
    const int32_t Repaints = Instrument->InvalidateCount();
    Instrument->InitializeGauge();
    EXPECT_TRUE(Instrument->Calls.empty());
    EXPECT_EQ(Instrument->InvalidateCount(), Repaints);
    EXPECT_FALSE(Instrument->NeedBuffers());
}

TEST_F(InstrumentBase, InitialisationClosesTheDocumentBracketWhenItsWorkerFails)
{
    int Notices = 0;
    Instrument->SVG().OnChange = [&](Rtl::TObject*) { ++Notices; };
    // Makes the worker throw in the middle of initialisation, after the document's own update
    // bracket has been opened. That bracket is separate from the instrument's BeginUpdate count.
    Instrument->InitializationFails = true;
    EXPECT_THROW(Instrument->InitializeGauge(), std::runtime_error);
    // An open bracket would hold this notice back.
    Instrument->SVG().Changed();
    EXPECT_EQ(Notices, 1);
}

// One wrapper with the worker it must reach. Worker is the full recorded string, including an
// argument such as "on", because it is compared with the whole call list.
struct TWrapperCase {
    const char* Name;
    std::function<void(TTestInstrument&)> Run;
    const char* Worker;
};

// Shared by the tests for a loaded and for an emptied drawing. The "on" in the gradients row
// relies on the fixture starting with gradients enabled.
const TWrapperCase WrapperCases[] = {
    {"UpdateDesign", [](TTestInstrument& I) { I.UpdateDesign(); }, "DoUpdateDesign"},
    {"UpdateGradients", [](TTestInstrument& I) { I.UpdateGradients(); }, "DoEnableGradients on"},
    {"UpdateLight", [](TTestInstrument& I) { I.UpdateLight(); }, "DoUpdateLight"},
    {"UpdateParts", [](TTestInstrument& I) { I.UpdateParts(); }, "DoUpdateParts"},
};

TEST_F(InstrumentBase, WrappersRunTheirWorkerInsideTheDocumentBracketThenMarkStaleAndRepaint)
{
    for (const TWrapperCase& Case : WrapperCases) {
        SCOPED_TRACE(Case.Name);
        // Needed in each pass: the previous wrapper left the stale mark set and its worker in the
        // list, and either would spoil this row's result.
        ClearStale();
        int Notices = 0;
        // Notices is a new local in each pass, so the handler is set again too. The previous one
        // refers to a variable that no longer exists.
        Instrument->SVG().OnChange = [&](Rtl::TObject*) { ++Notices; };
        const int32_t Repaints = Instrument->InvalidateCount();
        Case.Run(*Instrument);
        EXPECT_EQ(Instrument->Calls, Strings{Case.Worker});
        EXPECT_TRUE(Instrument->NeedBuffers());
        EXPECT_EQ(Instrument->InvalidateCount(), Repaints + 1);
        // Only the light announces itself to the document even when the worker changed nothing.
        EXPECT_EQ(Notices, std::string(Case.Name) == "UpdateLight" ? 1 : 0);
    }
}

TEST_F(InstrumentBase, AFailingWorkerSkipsTheRepaintAndLeavesTheDocumentBracketClosed)
{
    ClearStale();
    int Notices = 0;
    Instrument->SVG().OnChange = [&](Rtl::TObject*) { ++Notices; };
    Instrument->DesignFails = true;
    const int32_t Repaints = Instrument->InvalidateCount();
    EXPECT_THROW(Instrument->UpdateDesign(), std::runtime_error);
    // The stale mark and the repaint come after the worker, so an exception skips both and the
    // cached picture stays in use.
    EXPECT_FALSE(Instrument->NeedBuffers());
    EXPECT_EQ(Instrument->InvalidateCount(), Repaints);
    // The document holds notices back while its bracket is open. One notice arriving here proves
    // that the failed update closed it.
    Instrument->SVG().Changed();
    EXPECT_EQ(Notices, 1);

    // Through the setter: the value is kept although its edit failed.
    EXPECT_THROW(Instrument->SetDesign(TSVGDesign::sdSimple), std::runtime_error);
    EXPECT_EQ(Instrument->Design(), TSVGDesign::sdSimple);
    EXPECT_FALSE(Instrument->NeedBuffers());
    EXPECT_EQ(Instrument->InvalidateCount(), Repaints);
}

TEST_F(InstrumentBase, OnAnEmptyDocumentOnlyUpdatePartsDoesNothing)
{
    Instrument->ForgetDrawing();
    for (const TWrapperCase& Case : WrapperCases) {
        SCOPED_TRACE(Case.Name);
        ClearStale();
        const int32_t Repaints = Instrument->InvalidateCount();
        Case.Run(*Instrument);
        // UpdateParts returns before its worker when the document is empty. The other three still
        // run theirs, mark stale and repaint once, so the expectations flip on this one name.
        const bool IsParts = std::string(Case.Name) == "UpdateParts";
        EXPECT_EQ(Instrument->Calls.empty(), IsParts);
        EXPECT_EQ(Instrument->NeedBuffers(), !IsParts);
        EXPECT_EQ(Instrument->InvalidateCount(), Repaints + (IsParts ? 0 : 1));
    }
}

// A setter called with the value the instrument already has, and with a new one. Unchanged has to
// pass the fixture's starting value, or the test for doing nothing would see a real edit.
struct TSetterCase {
    const char* Name;
    std::function<void(TTestInstrument&)> Unchanged;
    std::function<void(TTestInstrument&)> Changed;
    // What the change runs; empty for the edits the base makes itself.
    Strings Calls;
};

// Each row touches a different property, so the rows can run in turn on one instrument and each
// still finds its own property at the starting value.
const TSetterCase SetterCases[] = {
    {"Design", [](TTestInstrument& I) { I.SetDesign(TSVGDesign::sdDetailed); },
     [](TTestInstrument& I) { I.SetDesign(TSVGDesign::sdSimple); }, {"DoUpdateDesign"}},
    {"EnableGradients", [](TTestInstrument& I) { I.SetEnableGradients(true); },
     [](TTestInstrument& I) { I.SetEnableGradients(false); }, {"DoEnableGradients off"}},
    {"LightColor", [](TTestInstrument& I) { I.SetLightColor(0xFFFFFFFF); },
     [](TTestInstrument& I) { I.SetLightColor(0xFFFFE0C0); }, {"DoUpdateLight"}},
    {"DecorationFillColor", [](TTestInstrument& I) { I.SetDecorationFillColor(FixtureDecorationFill); },
     [](TTestInstrument& I) { I.SetDecorationFillColor(0xFF87CEEB); }, {}},
    {"DecorationStrokeColor", [](TTestInstrument& I) { I.SetDecorationStrokeColor(FixtureDecorationStroke); },
     [](TTestInstrument& I) { I.SetDecorationStrokeColor(0xFF87CEEB); }, {}},
    {"Decoration", [](TTestInstrument& I) { I.SetDecoration(TDecoration::dcNone); },
     [](TTestInstrument& I) { I.SetDecoration(TDecoration::dcBolt); }, {"UpdateDecoration"}},
};

TEST_F(InstrumentBase, SettersDoNothingAtAllForTheCurrentValue)
{
    for (const TSetterCase& Case : SetterCases) {
        SCOPED_TRACE(Case.Name);
        ClearStale();
        const int32_t Repaints = Instrument->InvalidateCount();
        Case.Unchanged(*Instrument);
        EXPECT_TRUE(Instrument->Calls.empty());
        EXPECT_FALSE(Instrument->NeedBuffers());
        EXPECT_EQ(Instrument->InvalidateCount(), Repaints);
    }
    // The format string has no row in the table but keeps the same rule: setting the current "0.#"
    // again does not run UpdateNumbers.
    Instrument->SetFormatStr("0.#");
    EXPECT_TRUE(Instrument->Calls.empty());
}

TEST_F(InstrumentBase, SettersOfANewValueEditMarkStaleAndRepaintOnce)
{
    for (const TSetterCase& Case : SetterCases) {
        SCOPED_TRACE(Case.Name);
        ClearStale();
        const int32_t Repaints = Instrument->InvalidateCount();
        Case.Changed(*Instrument);
        // For the two decoration colours the expected list is empty, yet the stale mark and the
        // one repaint must still follow.
        EXPECT_EQ(Instrument->Calls, Case.Calls);
        EXPECT_TRUE(Instrument->NeedBuffers());
        EXPECT_EQ(Instrument->InvalidateCount(), Repaints + 1);
    }
    // No row sets the shadow; it follows from the light 0xFFFFE0C0. The hue is kept and the
    // lightness mirrored: the light's highest and lowest channels, 255 and 192, average 223.5, the
    // shadow's 63 and 0 average 31.5, and together they make 255. White light gives black in the
    // same way.
    EXPECT_EQ(Instrument->GetShadowColor(), 0xFF3F2000u);
}

TEST_F(InstrumentBase, EnumerationValuesOutsideTheirRangeAreRefusedBeforeTheyAreStored)
{
    // Values other than the defaults, so that a refusal which reset the property would show, and
    // so that the streamed text below has lines for them.
    Instrument->SetDecoration(TDecoration::dcBolt);
    Instrument->SetDesign(TSVGDesign::sdSimple);
    ClearStale();
    const int32_t Repaints = Instrument->InvalidateCount();
    // One ordinal below the range and two above it for both enumerations. The cast itself does not
    // check, so the setters have to.
    for (int32_t Ordinal : {-1, 27, 99}) {
        SCOPED_TRACE(Ordinal);
        EXPECT_THROW(Instrument->SetDecoration(static_cast<TDecoration>(Ordinal)), Rtl::EArgumentOutOfRange);
        EXPECT_THROW(Instrument->SetDesign(static_cast<TSVGDesign>(Ordinal)), Rtl::EArgumentOutOfRange);
    }
    EXPECT_EQ(Instrument->Decoration(), TDecoration::dcBolt);
    EXPECT_EQ(Instrument->Design(), TSVGDesign::sdSimple);
    EXPECT_TRUE(Instrument->Calls.empty());
    EXPECT_EQ(Instrument->InvalidateCount(), Repaints);
    RegisterTestInstruments();
    // Streaming writes enumeration values by name, so the text confirms that the stored ordinals
    // still map to valid names.
    const std::string Text = Rtl::WriteComponentText(*Instrument);
    EXPECT_NE(Text.find("Decoration = dcBolt"), std::string::npos) << Text;
    EXPECT_NE(Text.find("Design = sdSimple"), std::string::npos) << Text;
}

TEST(InstrumentDecorationColours, WithoutTheElementTheyAreStoredWithoutARepaint)
{
    std::unique_ptr<TUndecoratedInstrument> I(Rtl::New<TUndecoratedInstrument>(nullptr));
    // With buffering off the stale flag starts cleared, so the last check can tell whether a
    // setter raised it.
    I->SetBuffered(false);
    const int32_t Repaints = I->InvalidateCount();
    I->SetDecorationFillColor(0xFF87CEEB);
    I->SetDecorationStrokeColor(0xFF123456);
    EXPECT_EQ(I->DecorationFillColor(), 0xFF87CEEBu);
    EXPECT_EQ(I->DecorationStrokeColor(), 0xFF123456u);
    EXPECT_EQ(I->InvalidateCount(), Repaints);
    EXPECT_FALSE(I->NeedBuffers());
}

// One fill colour with the paint kind it must produce. Painted differs from Color where nothing is
// drawn and the form shows through.
struct TPaintCase {
    TZVGPColor Color;
    Svg::TSVGPaintKind Kind;
    // What shows at the decoration's centre.
    TZVGPColor Painted;
};

TEST_F(InstrumentBase, DecorationFillColourZeroMeansNoneAnythingElseSolidOverTheStyleAttribute)
{
    ShowSquareDecoration();
    auto& Decoration = Instrument->Element<Svg::TSVGPath>("Decoration");
    // A precondition for the loop: the drawing sets its fill through the style attribute, which
    // overrides the plain one. If it did not, the later check that the style entry is gone would
    // prove nothing.
    ASSERT_TRUE(Decoration.StyleProperties().Contains(Svg::TSVGStyleProperty::Fill));
    EXPECT_TRUE(ColorNear(PixelAt(50, 50), FixtureDecorationFill, 2));
    // The whole 32-bit value is tested against zero, not just its alpha. 0x00FF0000 is therefore a
    // solid paint that happens to be transparent, while 0x00000000 removes the paint. The last row
    // shows that a fill comes back after None.
    const TPaintCase Cases[] = {
        {0xFF87CEEB, Svg::TSVGPaintKind::Solid, 0xFF87CEEB},
        {0x00FF0000, Svg::TSVGPaintKind::Solid, FormColor},
        {0x00000000, Svg::TSVGPaintKind::None, FormColor},
        {0xFF804020, Svg::TSVGPaintKind::Solid, 0xFF804020},
    };
    for (const TPaintCase& Case : Cases) {
        SCOPED_TRACE(PixelChecks::Hex(Case.Color));
        Instrument->SetDecorationFillColor(Case.Color);
        EXPECT_FALSE(Decoration.StyleProperties().Contains(Svg::TSVGStyleProperty::Fill));
        EXPECT_EQ(Decoration.Fill().Kind(), Case.Kind);
        if (Case.Kind != Svg::TSVGPaintKind::None) {
            EXPECT_EQ(Decoration.Fill().Color(), Case.Color);
        }
        EXPECT_TRUE(ColorNear(PixelAt(50, 50), Case.Painted, 2));
    }
}

TEST_F(InstrumentBase, DecorationStrokeColourZeroMeansNoneAnythingElseSolid)
{
    // Initialisation leaves the decoration path empty, so without this square neither the outline
    // nor the fill would have pixels to read.
    ShowSquareDecoration();
    auto& Decoration = Instrument->Element<Svg::TSVGPath>("Decoration");
    // On the outline, and well inside the fill.
    EXPECT_TRUE(ColorNear(PixelAt(50, 10), FixtureDecorationStroke, 40));
    Instrument->SetDecorationStrokeColor(0xFFFF0000);
    EXPECT_FALSE(Decoration.StyleProperties().Contains(Svg::TSVGStyleProperty::Stroke));
    EXPECT_EQ(Decoration.Stroke().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(Decoration.Stroke().Color(), 0xFFFF0000u);
    EXPECT_TRUE(ColorNear(PixelAt(50, 10), 0xFFFF0000, 40));
    Instrument->SetDecorationStrokeColor(0);
    EXPECT_EQ(Decoration.Stroke().Kind(), Svg::TSVGPaintKind::None);
    // Without a stroke the edge shows the fill.
    EXPECT_TRUE(ColorNear(PixelAt(50, 10.5), FixtureDecorationFill, 40));
}

TEST_F(InstrumentBase, FormatStrIsTriedFirstAndStoredOnlyWhenNotTheDefault)
{
    EXPECT_FALSE(Instrument->IsFormatStrStored());
    Instrument->Calls.clear();
    Instrument->SetFormatStr("0.00");
    EXPECT_EQ(Instrument->FormatStr(), "0.00");
    EXPECT_EQ(Instrument->Calls, Strings{"UpdateNumbers"});
    EXPECT_TRUE(Instrument->IsFormatStrStored());

    Instrument->Calls.clear();
    const std::string TooLong(Rtl::MaxFormatLength + 1, '0');
    // An unclosed quote, two exponents, four sections where a format has at most three, and one
    // character over the length limit. Each must raise before the field is written, so "0.00"
    // survives them all.
    for (const std::string& Rejected : std::vector<std::string>{"0.0'unclosed", "0E+00E+0", "0;0;0;0", TooLong}) {
        SCOPED_TRACE(Rejected);
        EXPECT_THROW(Instrument->SetFormatStr(Rejected), Rtl::EConvertError);
        EXPECT_EQ(Instrument->FormatStr(), "0.00");
    }
    EXPECT_TRUE(Instrument->Calls.empty());

    Instrument->SetFormatStr("0.#");
    EXPECT_FALSE(Instrument->IsFormatStrStored());
    // Exact comparison: another spelling of the same format is stored.
    Instrument->SetFormatStr("0.#;");
    EXPECT_TRUE(Instrument->IsFormatStrStored());
}

TEST_F(InstrumentBase, DoEnableGradientSwitchesBetweenTheGradientAndAFlatColour)
{
    auto& Level = Instrument->Element<Svg::TSVGGraphicElement>("Level");
    // The stale mark and repaint baseline are for the end of the test: DoEnableGradient edits the
    // elements and leaves marking and repainting to its callers.
    ClearStale();
    const int32_t Repaints = Instrument->InvalidateCount();
    // The bar runs from red at its left end to blue at its right.
    EXPECT_TRUE(ColorNear(PixelAt(-3, 100), 0xFFFF0000, 30));

    // The last argument picks the paint, true for fill and false for stroke. The colour counts
    // only when the gradient is being switched off.
    Instrument->DoEnableGradient("Level", "LevelGradient", false, 0xFF00FF00, true);
    EXPECT_EQ(Level.Fill().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(Level.Fill().URI(), "");
    EXPECT_EQ(Level.Fill().Color(), 0xFF00FF00u);
    EXPECT_TRUE(ColorNear(PixelAt(-3, 100), 0xFF00FF00, 2));
    EXPECT_TRUE(ColorNear(PixelAt(43, 100), 0xFF00FF00, 2));

    // With the gradient on, 0xFF123456 is ignored and the paint keeps its earlier flat green
    // underneath the reference.
    Instrument->DoEnableGradient("Level", "LevelGradient", true, 0xFF123456, true);
    EXPECT_EQ(Level.Fill().Kind(), Svg::TSVGPaintKind::Reference);
    EXPECT_EQ(Level.Fill().URI(), "LevelGradient");
    EXPECT_EQ(Level.Fill().Color(), 0xFF00FF00u);
    EXPECT_TRUE(ColorNear(PixelAt(-3, 100), 0xFFFF0000, 30));
    // Drawing x -3 maps to pixel 4 and 43 to pixel 87, close to the two ends of the bar, so the
    // two reads tell a gradient from a flat colour.
    EXPECT_TRUE(ColorNear(PixelAt(43, 100), 0xFF0000FF, 30));

    Instrument->DoEnableGradient("Level", "LevelGradient", true, 0, false);
    EXPECT_EQ(Level.Stroke().Kind(), Svg::TSVGPaintKind::Reference);
    EXPECT_EQ(Level.Stroke().URI(), "LevelGradient");
    Instrument->DoEnableGradient("Level", "LevelGradient", false, 0xFF0000FF, false);
    EXPECT_EQ(Level.Stroke().Kind(), Svg::TSVGPaintKind::Solid);
    EXPECT_EQ(Level.Stroke().Color(), 0xFF0000FFu);

    EXPECT_NO_THROW(Instrument->DoEnableGradient("NoSuchElement", "LevelGradient", false, 0, true));
    EXPECT_FALSE(Instrument->NeedBuffers());
    EXPECT_EQ(Instrument->InvalidateCount(), Repaints);
}

TEST_F(InstrumentBase, APaintReferenceNamesAnotherGradientAndKeepsThePaintsKind)
{
    auto& Swatch = Instrument->Element<Svg::TSVGGraphicElement>("Swatch");
    auto& Level = Instrument->Element<Svg::TSVGGraphicElement>("Level");
    // Made solid beforehand, so that the test can see whether naming a gradient also switches the
    // paint's kind. It must not: gradients that are off have to stay off.
    Level.Fill().SetKind(Svg::TSVGPaintKind::Solid);
    Level.Fill().SetColor(0xFF00FF00);
    int Notices = 0;
    Instrument->SVG().OnChange = [&](Rtl::TObject*) { ++Notices; };
    EXPECT_TRUE(ColorNear(PixelAt(57, 100), 0xFF808080, 8)) << "the grey walk starts at the left";

    EXPECT_TRUE(Instrument->SetPaintReference("Swatch", TPaint::Fill, "LevelGradient"));
    EXPECT_EQ(Swatch.Fill().URI(), "LevelGradient");
    EXPECT_EQ(Swatch.Fill().Kind(), Svg::TSVGPaintKind::Reference);
    EXPECT_TRUE(ColorNear(PixelAt(57, 100), 0xFFFF0000, 30)) << "now the red end of the level's gradient";
    EXPECT_TRUE(Instrument->SetPaintReference("Level", TPaint::Fill, "GreyWalk"));
    EXPECT_EQ(Level.Fill().Kind(), Svg::TSVGPaintKind::Solid) << "a solid paint stays solid";
    EXPECT_TRUE(ColorNear(PixelAt(0, 100), 0xFF00FF00, 2));
    EXPECT_TRUE(Instrument->SetPaintReference("Swatch", TPaint::Stroke, "BlueWalk"));
    EXPECT_EQ(Swatch.Stroke().URI(), "BlueWalk");
    EXPECT_EQ(Swatch.Fill().URI(), "LevelGradient");
    EXPECT_GE(Notices, 3) << "each element announces its change";
    // The result tells whether the element was found: an unknown id gives false, whereas an id of
    // the wrong kind raises.
    EXPECT_FALSE(Instrument->SetPaintReference("NoSuchElement", TPaint::Fill, "GreyWalk"));
    EXPECT_THROW(Instrument->SetPaintReference("GreyWalk", TPaint::Fill, "BlueWalk"), Rtl::EInvalidCast);
}

TEST_F(InstrumentBase, AGradientColourReTintsWithGradientsOnAndPaintsTheFlatFillsWithout)
{
    auto& Swatch = Instrument->Element<Svg::TSVGGraphicElement>("Swatch");
    auto& Level = Instrument->Element<Svg::TSVGGraphicElement>("Level");
    // Plays the part of a derived instrument's colour field. SetGradientColorProperty takes it by
    // reference, compares it and writes to it.
    TZVGPColor Field = 0xFF808080;
    std::vector<TZVGPColor> Retints;
    int Notices = 0;
    Instrument->SVG().OnChange = [&](Rtl::TObject*) { ++Notices; };
    // Stores Value, then tells what followed: re-tints, whether the document heard of a change,
    // repaints and the stale mark.
    const auto Set = [&](TZVGPColor Value) {
        ClearStale();
        Retints.clear();
        Notices = 0;
        const int32_t Repaints = Instrument->InvalidateCount();
        Instrument->SetGradientColorProperty(Field, Value, [&] { Retints.push_back(Field); },
                                             {"Swatch", "NoSuchElement", "Level"});
        EXPECT_EQ(Field, Value);
        // The document's notices are reduced to yes or no, because their number depends on how
        // many edits were made. Re-tints and repaints are counted exactly.
        return std::vector<int>{static_cast<int>(Retints.size()), Notices > 0, Instrument->InvalidateCount() - Repaints,
                                Instrument->NeedBuffers()};
    };

    EXPECT_EQ(Set(0xFF808080), (std::vector<int>{0, 0, 0, 0})) << "unchanged: nothing";
    // The callback here only records the colour and edits nothing, so the notice must come from
    // the setter itself.
    EXPECT_EQ(Set(0xFF336699), (std::vector<int>{1, 1, 1, 1})) << "one re-tint, the document's notice";
    EXPECT_EQ(Retints, (std::vector<TZVGPColor>{0xFF336699})) << "the value is stored first";
    EXPECT_EQ(Swatch.Fill().URI(), "GreyWalk") << "no flat fill while gradients are on";

    // This switch marks stale and repaints on its own account; Set clears the mark and takes a new
    // baseline before it measures.
    Instrument->SetEnableGradients(false);
    // No re-tint now: the colour goes straight into the fills of the listed elements, and the
    // unknown id between them does not stop Level from being painted.
    EXPECT_EQ(Set(0xFF00AA55), (std::vector<int>{0, 1, 1, 1})) << "the flat fills, announced";
    EXPECT_EQ(Swatch.Fill().Color(), 0xFF00AA55u);
    EXPECT_EQ(Level.Fill().Color(), 0xFF00AA55u);
    EXPECT_EQ(Set(0xFF00AA55), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(InstrumentBase, AnElementLiesInEveryGraphicElementThatHoldsIt)
{
    auto& Level = Instrument->Element<Svg::TSVGGraphicElement>("Level");
    // The search walks up from the element's parent, so the element itself does not count as its
    // own holder. A null element or an unknown id gives false.
    EXPECT_TRUE(Instrument->ElementLiesIn(&Level, "Parts"));
    EXPECT_FALSE(Instrument->ElementLiesIn(&Level, "Level")) << "not in itself";
    EXPECT_FALSE(Instrument->ElementLiesIn(&Level, "Decoration"));
    EXPECT_FALSE(Instrument->ElementLiesIn(&Level, "NoSuchElement"));
    EXPECT_FALSE(Instrument->ElementLiesIn(nullptr, "Parts"));
    EXPECT_THROW(Instrument->ElementLiesIn(&Level, "GreyWalk"), Rtl::EInvalidCast) << "a gradient holds no elements";
}

TEST_F(InstrumentBase, DoOnChangeRaisesOnChangeWithTheInstrumentAsSender)
{
    // With no handler assigned the call must pass quietly.
    EXPECT_NO_THROW(Instrument->DoOnChange());
    std::vector<Rtl::TObject*> Senders;
    Instrument->SetOnChange([&](Rtl::TObject* Sender) { Senders.push_back(Sender); });
    Instrument->DoOnChange();
    EXPECT_EQ(Senders, std::vector<Rtl::TObject*>{Instrument});
}

TEST(InstrumentFormText, TheSharedPropertiesStreamWhenChangedAndReadBack)
{
    RegisterTestInstruments();
    std::unique_ptr<TTestInstrument> Written(Rtl::New<TTestInstrument>(nullptr));
    // Each value set here differs from its default, because properties at their default are left
    // out of the text and would not be tested.
    Written->SetBuffered(false);
    Written->SetDesign(TSVGDesign::sdSimple);
    Written->SetDecorationFillColor(0xFF87CEEB);
    Written->SetDecorationStrokeColor(0);
    Written->SetEnableGradients(false);
    Written->SetLightColor(0xFFFFE0C0);
    Written->SetFormatStr("0.00");
    Written->SetStretch(true);
    Written->SetQuality(3);
    Written->SetOpacity(0.5f);
    const std::string Text = Rtl::WriteComponentText(*Written);
    // In the order of the class's table.
    size_t Previous = 0;
    // The line break after the stroke's 0 makes the match exact; without it, a longer number
    // beginning with 0 would pass too.
    for (const char* Line : {"Buffered = False", "Design = sdSimple", "DecorationFillColor = ",
                             "DecorationStrokeColor = 0\n", "EnableGradients = False", "LightColor = ",
                             "FormatStr = '0.00'", "Stretch = True", "Quality = 3", "Opacity = 0.5"}) {
        const size_t At = Text.find(Line);
        // Stops the test at a missing line, since npos is the largest size_t and would otherwise
        // count as a position after all others.
        ASSERT_NE(At, std::string::npos) << Line << " in\n" << Text;
        EXPECT_GT(At, Previous) << Line;
        Previous = At;
    }

    // The reader creates the object from the class name in the text, which works because the test
    // classes were registered at the top.
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto* I = dynamic_cast<TTestInstrument*>(Read.get());
    ASSERT_NE(I, nullptr);
    EXPECT_FALSE(I->Buffered());
    EXPECT_EQ(I->Design(), TSVGDesign::sdSimple);
    EXPECT_EQ(I->DecorationFillColor(), 0xFF87CEEBu);
    EXPECT_EQ(I->DecorationStrokeColor(), 0u);
    EXPECT_FALSE(I->EnableGradients());
    EXPECT_EQ(I->LightColor(), 0xFFFFE0C0u);
    EXPECT_EQ(I->FormatStr(), "0.00");
    EXPECT_TRUE(I->Stretch());
    EXPECT_EQ(I->Quality(), 3);
    EXPECT_EQ(I->Opacity(), 0.5f);
    // Comparing the full text also covers properties that have no check of their own above.
    EXPECT_EQ(Rtl::WriteComponentText(*I), Text) << "a second round writes the same";
}

TEST_F(InstrumentBase, ALookupOfAnotherKindRaisesInvalidCast)
{
    // The id exists but names a gradient, which has no fill or stroke to switch. That is treated
    // as an error, unlike an id that is not found.
    EXPECT_THROW(Instrument->DoEnableGradient("GreyWalk", "LevelGradient", true, 0, true), Rtl::EInvalidCast);
}

} // namespace
