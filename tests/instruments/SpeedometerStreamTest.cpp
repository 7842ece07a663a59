// What the speedometer writes into form text and what reading it back restores: the range
// comes before the value, so a stored value keeps its place in the widened needle range.

#include "FormTextChecks.h"

#include "instruments/SpeedometerSVG.h"
#include "instruments/ZV.Dravik.Classes.h"
#include "instruments/ZV.Dravik.Speedometers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace ZV::Dravik;
using namespace ZV::Dravik::Testing;

// The comma makes a value of the call, so the registration runs while the file's globals are
// initialised, ahead of the tests. Reading form text has to find a class by the name written in
// it.
const bool Registered = (RegisterDravikClasses(), true);

TEST(SpeedometerStream, AnUnchangedSpeedometerStoresItsPlaceOnly)
{
    ASSERT_TRUE(Registered);
    std::unique_ptr<TZVSpeedometer> Fresh(Rtl::New<TZVSpeedometer>(nullptr));
    // The whole text is compared, so a property that wrongly counts as changed shows up here even
    // if no other test names it.
    EXPECT_EQ(Rtl::WriteComponentText(*Fresh), Unchanged("TZVSpeedometer", 200, 200));
}

TEST(SpeedometerStream, AChangedSpeedometerWritesInItsOrderAndReadsBackTheSame)
{
    std::unique_ptr<TZVSpeedometer> Written(Rtl::New<TZVSpeedometer>(nullptr));
    Written->SetMax(180);
    // The range is now 200 wide, and a twenty-fourth of it rounds to 8, so the needle runs from
    // -28 to 188. The value 186 lies beyond the scale's 180 and still fits.
    Written->SetMin(-20);
    // Within the needle range, beyond the scale.
    Written->SetValue(186);
    Written->SetFormatStr("0");
    Written->Font().SetSize(18);
    Written->SetDecoration(TDecoration::dcCar);
    Written->SetNeedleFillColor(0xFFEF2929);
    Written->SetLabelsStrokeColor(0);
    Written->SetParts(TZVSpeedometer::TParts::All() - TZVSpeedometer::TParts{TZVSpeedometer::TPart::spGlass});
    EXPECT_EQ(Written->Value(), 186);
    const std::string Text = Rtl::WriteComponentText(*Written);
    // The order carries meaning for the reader: setting Max pulls a value beyond it back to the
    // scale, so a Value read before Max = 180 would end at 180 and not at 186.
    ExpectInOrder(Text, {"Decoration = dcCar", "FormatStr = '0'", "Min = -20", "Max = 180", "Value = 186",
                         "Font.Size = 18", "LabelsStrokeColor = 0", "NeedleFillColor = " + Colour(0xFFEF2929)});
    EXPECT_EQ(Text.find("FrameColor"), std::string::npos) << "unchanged colours are not written";

    const auto Read = ReadBack<TZVSpeedometer>(Text);
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Min(), -20);
    EXPECT_EQ(Read->Max(), 180);
    EXPECT_EQ(Read->Value(), 186) << "the range arrived before the value";
    EXPECT_EQ(Read->MaxSpeed(), 188);
    EXPECT_EQ(Read->Font().Size(), 18);
    EXPECT_EQ(Read->Parts(), Written->Parts());
    // Writing the copy again compares the properties that are not checked one by one above, such
    // as the decoration and the needle's colour.
    EXPECT_EQ(Rtl::WriteComponentText(*Read), Text);
}

TEST(SpeedometerStream, TheDefaultBoundsAreNotStoredEvenWhenTheValueIs)
{
    std::unique_ptr<TZVSpeedometer> Written(Rtl::New<TZVSpeedometer>(nullptr));
    // 245 is beyond the scale but below the needle's end at 250. The text names no bounds, so
    // reading it back relies on a fresh control already having 0 and 240.
    Written->SetValue(245);
    const std::string Text = Rtl::WriteComponentText(*Written);
    EXPECT_EQ(Text.find("Min ="), std::string::npos) << Text;
    EXPECT_EQ(Text.find("Max ="), std::string::npos) << Text;
    EXPECT_EQ(ReadBack<TZVSpeedometer>(Text)->Value(), 245);
    // Max is changed and then put back, which shows that storing depends on the value it has now
    // and not on whether the setter was ever called.
    Written->SetMax(300);
    Written->SetMax(240);
    EXPECT_EQ(Rtl::WriteComponentText(*Written).find("Max ="), std::string::npos) << "back at its default";
}

} // namespace
