// What the compasses publish, in which order and with which defaults, what they write into
// form text, and what reading it back restores.

#include "CompassTestFixture.h"

#include "framework/ZV.Dravik.Host.h"
#include "instruments/ZV.Dravik.Classes.h"
#include "platform/rtl/FormStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace CompassTest {
namespace {

using ZV::Dravik::TDecoration;
using ZV::Dravik::TZVSVGControl;
using TMovable = TCompassMovablePart;

// The comma expression registers the classes while the program's globals are initialised, before
// any test runs, and leaves true. Reading a component from form text depends on its class being
// registered.
const bool Registered = (ZV::Dravik::RegisterDravikClasses(), true);

// Keeps the table's order, which is what the list comparisons below are about.
std::vector<std::string> Names(const Rtl::TPropertyTable& Table)
{
    std::vector<std::string> Result;
    for (const Rtl::TPropertyInfo& Info : Table)
        Result.push_back(Info.Name());
    return Result;
}

// The place first, the class's own list, then the framework's properties.
std::vector<std::string> Framed(const std::vector<std::string>& Own)
{
    // The framework's names are taken from its own tables, so a property added there doesn't break
    // the expected lists; only the class's own list is spelled out.
    std::vector<std::string> All = Names(TZVSVGControl::PositionProperties());
    All.insert(All.end(), Own.begin(), Own.end());
    const std::vector<std::string> Framework = Names(TZVSVGControl::FrameworkProperties(200, 200));
    All.insert(All.end(), Framework.begin(), Framework.end());
    return All;
}

// The names of the properties a form text sets, in its order.
std::vector<std::string> Written(const std::string& Text)
{
    std::vector<std::string> Result;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) {
        // A property line is indented by two spaces: for "  Labels.Strings = (" the separator is
        // found at 16, and 14 characters from position 2 give "Labels.Strings". Lines indented by
        // four or more, such as the items of a string list, are skipped, and so are lines without
        // " = ".
        const size_t Equals = Line.find(" = ");
        if (Equals != std::string::npos && Line.rfind("    ", 0) != 0)
            Result.push_back(Line.substr(2, Equals - 2));
    }
    return Result;
}

// The properties of the class's own list a form text sets, in its order: those of the
// framework (its place, and its size where it has no default) left out.
std::vector<std::string> WrittenOwn(const std::string& Text)
{
    std::vector<std::string> Framework = Names(TZVSVGControl::PositionProperties());
    const std::vector<std::string> Rest = Names(TZVSVGControl::FrameworkProperties(200, 200));
    Framework.insert(Framework.end(), Rest.begin(), Rest.end());
    // Only the part before the first dot is compared, so a sub-property is left out along with its
    // framework property, while the class's own ones keep their full name, as in "Labels.Strings".
    // A name without a dot is compared whole.
    std::vector<std::string> Own;
    for (const std::string& Name : Written(Text))
        if (std::find(Framework.begin(), Framework.end(), Name.substr(0, Name.find('.'))) == Framework.end())
            Own.push_back(Name);
    return Own;
}

// Returns null when the text holds a component of another class, so callers check the result
// before using it.
template <class T>
std::unique_ptr<T> ReadBack(const std::string& Text)
{
    // Owns the component from the start, so it is freed on the early return when the cast fails.
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto* Typed = dynamic_cast<T*>(Read.get());
    if (!Typed)
        return nullptr;
    // Given up only after the cast has succeeded. The typed pointer then takes over, and the
    // component always has exactly one owner.
    Read.release();
    return std::unique_ptr<T>(Typed);
}

// Throws for an unknown name because it returns a reference and ASSERT can't be used here. A
// misspelt name in a test therefore fails that test with the name in the message.
const Rtl::TPropertyInfo& Property(const Rtl::TPersistent& Instance, std::string_view Name)
{
    const Rtl::TPropertyInfo* Info = Instance.PublishedProperties()->Find(Name);
    if (!Info)
        throw Rtl::Exception("no published " + std::string(Name));
    return *Info;
}

TEST(CompassPublished, TheCompassListsItsPropertiesInItsDeclarationOrder)
{
    std::unique_ptr<TZVCompass> Compass(Rtl::New<TZVCompass>(nullptr));
    // The whole list is compared, so a property that is missing, extra or out of place fails.
    // Order matters because the form text follows it.
    EXPECT_EQ(Names(*Compass->PublishedProperties()),
              Framed({"Rotate",
                      "Buffered",
                      "Decoration",
                      "DecorationPath",
                      "Design",
                      "DecorationFillColor",
                      "DecorationStrokeColor",
                      "EnableGradients",
                      "LightColor",
                      "Quality",
                      "Angle",
                      "Parts",
                      "Stretch",
                      "FrameColor",
                      "BackfaceColor",
                      "BackfaceLinesFillColor",
                      "BackfaceLinesStrokeColor",
                      "MarkersFillColor",
                      "MarkersStrokeColor",
                      "NumbersFillColor",
                      "NumbersStrokeColor",
                      "LabelsFillColor",
                      "LabelsStrokeColor",
                      "NeedleHighColor",
                      "NeedleLowColor",
                      "KnobFillColor",
                      "KnobStrokeColor"}));
    // The circular compass publishes this one; here it must stay hidden.
    EXPECT_EQ(Compass->PublishedProperties()->Find("FormatStr"), nullptr);
}

TEST(CompassPublished, TheCircularCompassListsItsOwnOrderAndLeavesTheRangeUnpublished)
{
    std::unique_ptr<TZVCircularCompass> Compass(Rtl::New<TZVCircularCompass>(nullptr));
    // The colour of the hand comes before Rotate here, unlike anything in the other compass's
    // list.
    EXPECT_EQ(Names(*Compass->PublishedProperties()),
              Framed({"BigHandColor",
                      "Rotate",
                      "Buffered",
                      "Decoration",
                      "DecorationPath",
                      "Design",
                      "DecorationFillColor",
                      "DecorationStrokeColor",
                      "EnableGradients",
                      "LightColor",
                      "FormatStr",
                      "Stretch",
                      "Labels",
                      "Caption",
                      "CaptionFont",
                      "DetailText",
                      "Angle",
                      "Hands",
                      "Quality",
                      "Parts",
                      "Font",
                      "BoltColor",
                      "KnobColor",
                      "FrameColor",
                      "BackfaceColor",
                      "MajorMarkersColor",
                      "MinorMarkersColor",
                      "LabelsFillColor",
                      "LabelsStrokeColor",
                      "MajorMarker",
                      "MajorMarkerPath",
                      "MinorMarker",
                      "MinorMarkerPath"}));
    // Looks the names up in the finished table, so they are caught even if they came in with the
    // framework's properties, which the list above would accept. The message tells which one
    // appeared.
    for (const char* Hidden : {"Value", "Min", "Max", "StartAngle", "StopAngle", "MajorMarkers", "MinorMarkers", "Time",
                               "LittleHandColor", "ThinHandColor"})
        EXPECT_EQ(Compass->PublishedProperties()->Find(Hidden), nullptr) << Hidden;
}

TEST(CompassPublished, DefaultsAreTheClassesOwn)
{
    // The cases below hold plain pointers to these two, so both must live until the loop has
    // ended.
    std::unique_ptr<TZVCompass> Compass(Rtl::New<TZVCompass>(nullptr));
    std::unique_ptr<TZVCircularCompass> Circular(Rtl::New<TZVCircularCompass>(nullptr));
    struct TCase {
        const Rtl::TPersistent* Instance;
        const char* Name;
        Rtl::TPropertyValue Default;
    };
    // Values are given in the type of their property: enumerations as int32_t, angles as float,
    // colours as unsigned numbers.
    const TCase Cases[] = {
        {Compass.get(), "Rotate", int32_t(TMovable::cmpFaceNRose)},
        {Compass.get(), "Decoration", int32_t(TDecoration::dcStar)},
        {Compass.get(), "Angle", 0.0f},
        {Compass.get(), "Parts", TZVCompass::TParts::AllMask},
        {Compass.get(), "DecorationFillColor", 0xFFAFC6C5u},
        {Compass.get(), "DecorationStrokeColor", 0xFFAFC6C5u},
        {Compass.get(), "FrameColor", 0xFFD3D7CFu},
        {Compass.get(), "BackfaceColor", 0xFFF2F2F2u},
        {Compass.get(), "BackfaceLinesStrokeColor", 0xFFD3D7CFu},
        {Compass.get(), "NumbersFillColor", 0xFF2E3436u},
        {Compass.get(), "NeedleHighColor", 0xFFCC0000u},
        {Compass.get(), "NeedleLowColor", 0xFF3465A4u},
        {Compass.get(), "KnobFillColor", 0xFF808080u},
        {Compass.get(), "KnobStrokeColor", 0xFF000000u},
        {Circular.get(), "BigHandColor", 0xFFFF0000u},
        {Circular.get(), "Rotate", int32_t(TMovable::cmpFaceNRose)},
        {Circular.get(), "Decoration", int32_t(TDecoration::dcStar)},
        {Circular.get(), "DecorationFillColor", 0xFF87CEEBu},
        {Circular.get(), "DecorationStrokeColor", 0xFF000000u},
        {Circular.get(), "Angle", 0.0f},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Rtl::TPropertyInfo& Info = Property(*C.Instance, C.Name);
        // The next line reads the optional, so a property without a default has to stop the test
        // here. ASSERT leaves the whole test, so later cases aren't run either.
        ASSERT_TRUE(Info.Default().has_value());
        EXPECT_TRUE(*Info.Default() == C.Default);
        // A property equal to its declared default isn't written to the form text. If a new
        // instance held something else, a value set to the declared default would be lost on
        // saving and come back as the constructor's.
        EXPECT_TRUE(Info.Get(*C.Instance) == C.Default) << "a new one holds its default";
    }
}

TEST(CompassStream, AnUnchangedCompassWritesNoneOfItsOwnProperties)
{
    ASSERT_TRUE(Registered);
    std::unique_ptr<TZVCompass> Compass(Rtl::New<TZVCompass>(nullptr));
    const std::string Text = Rtl::WriteComponentText(*Compass);
    // The text itself isn't empty: lines for framework properties may be there and are filtered
    // out. It is printed when the check fails.
    EXPECT_EQ(WrittenOwn(Text), std::vector<std::string>{}) << Text;
}

TEST(CompassStream, AnUnchangedCircularCompassWritesItsDirectionsOnly)
{
    std::unique_ptr<TZVCircularCompass> Compass(Rtl::New<TZVCircularCompass>(nullptr));
    const std::string Text = Rtl::WriteComponentText(*Compass);
    // The string list is written even when untouched, so it is the one exception among the class's
    // own properties.
    EXPECT_EQ(WrittenOwn(Text), std::vector<std::string>{"Labels.Strings"}) << Text;
    // Checks the exact layout: two spaces before the property, four before each item, and the
    // closing bracket right after the last one.
    EXPECT_NE(Text.find("  Labels.Strings = (\n    'N'\n    'E'\n    'S'\n    'W')\n"), std::string::npos) << Text;
}

TEST(CompassStream, AChangedCompassIsWrittenInOrderAndReadBackWithItsPartTurned)
{
    std::unique_ptr<TZVCompass> Compass(Rtl::New<TZVCompass>(nullptr));
    Compass->SetAngle(45);
    Compass->SetRotate(TMovable::cmpNeedle);
    // All parts but one, so the set differs from its default of all parts and has to be written.
    Compass->SetParts(TZVCompass::TParts::All() - TZVCompass::TParts{TZVCompass::TPart::cpNumbers});
    Compass->SetNeedleHighColor(0xFF2E7D32);
    Compass->SetKnobFillColor(0xFFC08040);
    Compass->SetDecoration(TDecoration::dcGlobe);
    const std::string Text = Rtl::WriteComponentText(*Compass);
    const std::vector<std::string> Lines = WrittenOwn(Text);
    for (const char* Name : {"Rotate", "Angle", "Parts", "NeedleHighColor", "KnobFillColor", "Decoration"})
        EXPECT_NE(std::find(Lines.begin(), Lines.end(), Name), Lines.end()) << Name << " in\n" << Text;
    // Properties are read back in the order they are written, so the part to turn is known by the
    // time the angle arrives.
    EXPECT_LT(std::find(Lines.begin(), Lines.end(), "Rotate"), std::find(Lines.begin(), Lines.end(), "Angle"));
    // The decoration was changed to another built-in shape, and its name alone is enough to
    // restore it.
    EXPECT_EQ(std::find(Lines.begin(), Lines.end(), "DecorationPath"), Lines.end()) << "a built-in shape";

    const auto Read = ReadBack<TZVCompass>(Text);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Rotate(), TMovable::cmpNeedle);
    EXPECT_EQ(Read->Angle(), 45);
    EXPECT_EQ(Read->Parts(), Compass->Parts());
    EXPECT_EQ(Read->NeedleHighColor(), 0xFF2E7D32u);
    EXPECT_EQ(Read->KnobFillColor(), 0xFFC08040u);
    EXPECT_EQ(Read->Decoration(), TDecoration::dcGlobe);
    Svg::TSVGGraphicElement* Needle = nullptr;
    ASSERT_TRUE(Read->SVG().IdTable().TryGetValue("Needle", Needle));
    // The same element, not just one with the same id: the part the compass turns must be the
    // needle in the drawing it has loaded.
    EXPECT_EQ(Read->ActiveSVGElement(), Needle);
    // The needle's group in the drawing is already turned by 18 degrees, so the needle itself only
    // needs 45 - 18 = 27 to point at 45.
    EXPECT_TRUE(MatrixNear(Needle->Matrix(), Turn({200, 200}, 27))) << "the stored part turned to the stored angle";
    // Writing the copy again must give the same text, which covers all written properties at once,
    // including those not checked one by one above.
    EXPECT_EQ(Rtl::WriteComponentText(*Read), Text);
}

TEST(CompassStream, AChangedCircularCompassIsReadBackWithItsPartTurned)
{
    std::unique_ptr<TZVCircularCompass> Compass(Rtl::New<TZVCircularCompass>(nullptr));
    Compass->SetRotate(TMovable::cmpFace);
    // 135.5 has an exact float value, so it can be compared with EXPECT_EQ after the trip through
    // text.
    Compass->SetAngle(135.5f);
    Compass->SetCaption("heading");
    Compass->SetBackfaceColor(0xFF0B3D2E);
    const std::string Text = Rtl::WriteComponentText(*Compass);
    const std::vector<std::string> Lines = WrittenOwn(Text);
    EXPECT_LT(std::find(Lines.begin(), Lines.end(), "Rotate"), std::find(Lines.begin(), Lines.end(), "Angle")) << Text;
    // The range's value isn't published, so the position of the dial is stored through Angle
    // alone.
    EXPECT_EQ(std::find(Lines.begin(), Lines.end(), "Value"), Lines.end());

    const auto Read = ReadBack<TZVCircularCompass>(Text);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Rotate(), TMovable::cmpFace);
    EXPECT_EQ(Read->Angle(), 135.5f);
    EXPECT_EQ(Read->Caption(), "heading");
    // A new circular compass already holds these four, so reading must replace the list. Adding to
    // it would give eight.
    EXPECT_EQ(Read->Labels().ToVector(), (std::vector<std::string>{"N", "E", "S", "W"}));
    Svg::TSVGGraphicElement* Markers = nullptr;
    ASSERT_TRUE(Read->SVG().IdTable().TryGetValue("MarkersAndLabels", Markers));
    EXPECT_EQ(Read->ActiveSVGElement(), Markers);
    // The pivot is in the drawing's own coordinates, where the dial's centre isn't (200, 200) as
    // it is in the control's pixels. The full 135.5 degrees are expected, with nothing taken off
    // as for the other compass's needle.
    EXPECT_TRUE(MatrixNear(Markers->Matrix(), Turn({200, 852.36224f}, 135.5)));
    EXPECT_EQ(Rtl::WriteComponentText(*Read), Text);
}

} // namespace
} // namespace CompassTest
