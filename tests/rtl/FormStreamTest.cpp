/*
 * Writes trees of test components as form text, reads text back into components, and compares the
 * results as text and as property values. Most tests start from the form that the FormStream
 * fixture builds, add components with Make, then call WriteComponentText or ReadComponentText.
 * Reading comes in two kinds: given an owner pointer it creates a new root, given a component
 * reference it fills that one. The component classes must be registered first, which SetUp does.
 * The failure tests also check that a read that throws frees the components it created, while
 * property values already set stay.
 */
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormStream.h"

#include "FormTestComponents.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using FormTest::TTestForm;
using FormTest::TTestGauge;
using FormTest::TTestPanel;

// The gauge of that name that Root owns; a missing one fails the test with an exception.
TTestGauge& GaugeIn(const Rtl::TComponent& Root, const char* Name)
{
    // The cast gives null both when the name is missing and when it belongs to a component of
    // another class, so either case ends in the exception below.
    auto* Found = dynamic_cast<TTestGauge*>(Root.FindComponent(Name));
    if (!Found)
        throw std::runtime_error(std::string("no gauge ") + Name);
    return *Found;
}

// Owner and Parent are separate relations. Owner holds the component and finds it by name; Parent
// decides where it is nested in the written text. With the default null Parent the component is
// owned but no parent reports it.
template <class T>
T* Make(Rtl::TComponent* Owner, const std::string& Name, Rtl::TComponent* Parent = nullptr)
{
    T* Component = Rtl::New<T>(Owner);
    Component->SetName(Name);
    Component->SetParentComponent(Parent);
    return Component;
}

// Gives each test a fresh, empty form named Gallery, so component counts start at zero and the
// texts below can rely on that name.
class FormStream : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before each test, so registering the same classes repeatedly has to be harmless. It
        // comes before the form is created, and writing a component of an unregistered class
        // fails.
        FormTest::RegisterTestComponents();
        // The form has no owner, so the smart pointer alone is responsible for deleting it.
        Form.reset(Rtl::New<TTestForm>(nullptr));
        Form->SetName("Gallery");
    }

    TTestGauge& Gauge(const char* Name) const { return GaugeIn(*Form, Name); }

    std::unique_ptr<TTestForm> Form;
};

// The text an untouched gauge inside an untouched form gives: no property lines at all.
const char* const UnchangedText = "object Gallery: TTestForm\n"
                                  "  object Gauge1: TTestGauge\n"
                                  "  end\n"
                                  "end\n";

TEST_F(FormStream, UnchangedComponentsWriteNoPropertyLines)
{
    Make<TTestGauge>(Form.get(), "Gauge1", Form.get());
    // A new gauge is not blank: its label list, for one, is not empty. What keeps the text bare is
    // that its values equal their defaults.
    EXPECT_EQ(Rtl::WriteComponentText(*Form), UnchangedText);
}

TEST_F(FormStream, ComponentsWithoutANameOrOutsideGetChildrenAreWrittenAsTheyAre)
{
    // A component without a name is written with its class alone, without the name and colon.
    Rtl::New<TTestGauge>(Form.get())->SetParentComponent(Form.get());
    Make<TTestGauge>(Form.get(), "Orphan"); // no parent: nobody reports it
    EXPECT_EQ(Rtl::WriteComponentText(*Form), "object Gallery: TTestForm\n"
                                              "  object TTestGauge\n"
                                              "  end\n"
                                              "end\n");
}

// Fills Gauge1 with a value other than the default for each kind of property: integer, floating
// point, Boolean, enumeration, set, list, colour, sub-object and string. Gauge2 stays untouched,
// to show that defaults are left out beside it.
class FormRoundTrip : public FormStream {
protected:
    void SetUp() override
    {
        FormStream::SetUp();
        Form->SetCaption("Hello 'quoted'");
        auto* Panel = Make<TTestPanel>(Form.get(), "Panel1", Form.get());
        Panel->SetCaption("Panel");
        // The form owns the gauge although the panel is its parent. So the form counts three
        // components in one flat list, while the text nests Gauge1 inside Panel1.
        auto* G = Make<TTestGauge>(Form.get(), "Gauge1", Panel);
        G->SetWidth(400);
        G->SetRatio(1.5f);
        G->SetTime(45000.25);
        G->SetEnabled(false);
        G->SetKind(TTestGauge::ckSquare);
        // A set is a bit mask in which each element's enumeration value is its bit number; the
        // text lists the names of the bits that are set.
        G->SetParts((1u << TTestGauge::gpFrame) | (1u << TTestGauge::gpKnob));
        G->SetLabels({"0", "10"});
        // The colour is written as a signed 32-bit number: 0xFF000000 is 4278190080, and less
        // 4294967296 that gives -16777216.
        G->SetColor(0xFF000000);
        G->Font().SetName("Mono");
        G->Font().SetSize(14);
        // The range goes in before Value, because Value is clamped to the range in force when it
        // is set. The text keeps the same order, so reading it back meets the same rule.
        G->SetMin(10);
        G->SetMax(200);
        G->SetValue(42);
        Make<TTestGauge>(Form.get(), "Gauge2", Form.get());
    }
};

// A component's own properties come before its children, and each level is indented by two spaces.
// Quotes inside a string are doubled, properties of a sub-object get a dotted name, and a list is
// written under Labels.Strings with its closing bracket on the last item's line.
const char* const RoundTripText = "object Gallery: TTestForm\n"
                                  "  Caption = 'Hello ''quoted'''\n"
                                  "  object Panel1: TTestPanel\n"
                                  "    Caption = 'Panel'\n"
                                  "    object Gauge1: TTestGauge\n"
                                  "      Width = 400\n"
                                  "      Ratio = 1.5\n"
                                  "      Time = 45000.25\n"
                                  "      Enabled = False\n"
                                  "      Kind = ckSquare\n"
                                  "      Parts = [gpFrame, gpKnob]\n"
                                  "      Labels.Strings = (\n"
                                  "        '0'\n"
                                  "        '10')\n"
                                  "      Color = -16777216\n"
                                  "      Font.Name = 'Mono'\n"
                                  "      Font.Size = 14\n"
                                  "      Min = 10\n"
                                  "      Max = 200\n"
                                  "      Value = 42\n"
                                  "    end\n"
                                  "  end\n"
                                  "  object Gauge2: TTestGauge\n"
                                  "  end\n"
                                  "end\n";

TEST_F(FormRoundTrip, WritesOnlyStoredNonDefaultPropertiesNestedByParent)
{
    EXPECT_EQ(Rtl::WriteComponentText(*Form), RoundTripText);
}

TEST_F(FormRoundTrip, ReadingCreatesTheTreeWithEqualValuesAndWritesTheSameText)
{
    // A null owner makes the caller responsible for the returned root, so it goes into a smart
    // pointer at once.
    std::unique_ptr<Rtl::TComponent> Root(Rtl::ReadComponentText(RoundTripText, nullptr));
    auto* Read = dynamic_cast<TTestForm*>(Root.get());
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Name(), "Gallery");
    EXPECT_EQ(Read->Caption(), "Hello 'quoted'");
    // An assertion, since the lines below index the list. The new root owns all three components,
    // in the order in which the text mentions them, even the one nested in the panel.
    ASSERT_EQ(Read->ComponentCount(), 3);

    auto* Panel = dynamic_cast<TTestPanel*>(Read->Components(0));
    auto* G = dynamic_cast<TTestGauge*>(Read->Components(1));
    auto* G2 = dynamic_cast<TTestGauge*>(Read->Components(2));
    ASSERT_TRUE(Panel && G && G2);
    EXPECT_EQ(Panel->Parent(), Read);
    EXPECT_EQ(G->Parent(), Panel);
    EXPECT_EQ(G2->Parent(), Read);
    EXPECT_EQ(G->Name(), "Gauge1");

    const TTestGauge& Original = Gauge("Gauge1");
    EXPECT_EQ(G->Width(), Original.Width());
    EXPECT_EQ(G->Ratio(), Original.Ratio());
    EXPECT_EQ(G->Time(), Original.Time());
    EXPECT_EQ(G->Enabled(), Original.Enabled());
    EXPECT_EQ(G->Kind(), Original.Kind());
    EXPECT_EQ(G->Parts(), Original.Parts());
    EXPECT_EQ(G->Labels(), Original.Labels());
    EXPECT_EQ(G->Color(), Original.Color());
    EXPECT_EQ(G->Font().Name(), Original.Font().Name());
    EXPECT_EQ(G->Font().Size(), Original.Font().Size());
    EXPECT_EQ(G->Min(), Original.Min());
    EXPECT_EQ(G->Max(), Original.Max());
    EXPECT_EQ(G->Value(), Original.Value());

    // Writing the copy again also catches what the comparisons above do not, such as a property of
    // Gauge2 that reading moved off its default.
    EXPECT_EQ(Rtl::WriteComponentText(*Read), RoundTripText);
}

TEST_F(FormRoundTrip, ReadingIntoTheRootThatOwnsTheComponentsReusesThem)
{
    const std::string Text = Rtl::WriteComponentText(*Form);
    // The address is kept to show that reading finds the existing component by name and updates
    // it, rather than replacing it with an equal one.
    TTestGauge* Before = &Gauge("Gauge1");
    Rtl::ReadComponentText(Text, *Form);
    // Still three: had the reader created components instead of matching them, the count would
    // have grown.
    EXPECT_EQ(Form->ComponentCount(), 3);
    EXPECT_EQ(&Gauge("Gauge1"), Before);
    EXPECT_EQ(Rtl::WriteComponentText(*Form), Text);
}

// Text is the exact spelling expected after "Ratio = ", and Value the float that must come back
// from it.
struct TFloatCase {
    float Value;
    const char* Text;
};

class SingleRoundTrip : public FormStream, public ::testing::WithParamInterface<TFloatCase> {};

TEST_P(SingleRoundTrip, IsWrittenShortAndReadBackBitForBit)
{
    auto* G = Make<TTestGauge>(Form.get(), "G", Form.get());
    G->SetRatio(GetParam().Value);
    const std::string Text = Rtl::WriteComponentText(*Form);
    // The line break is part of the search, so extra digits after the expected ones count as a
    // failure.
    EXPECT_NE(Text.find(std::string("Ratio = ") + GetParam().Text + "\n"), std::string::npos) << Text;

    std::unique_ptr<Rtl::TComponent> Root(Rtl::ReadComponentText(Text, nullptr));
    const float Read = GaugeIn(*Root, "G").Ratio();
    // NaN never equals itself, and the word NaN carries no payload bits, so only being NaN is
    // required. Other values are compared by their bits, which is stricter than ==.
    if (std::isnan(GetParam().Value))
        EXPECT_TRUE(std::isnan(Read));
    else
        EXPECT_EQ(std::bit_cast<uint32_t>(Read), std::bit_cast<uint32_t>(GetParam().Value));
}

// The writer uses the fewest digits that still read back as the same float. 0.1f is really about
// 0.1000000015, yet 0.1 is enough, while a third needs eight digits. The smallest denormal, about
// 1.4e-45, needs only one digit because its neighbours are so far away.
INSTANTIATE_TEST_SUITE_P(
    FormFloats, SingleRoundTrip,
    ::testing::Values(TFloatCase{0.1f, "0.1"}, TFloatCase{1.0f / 3.0f, "0.33333334"}, TFloatCase{-2.5f, "-2.5"},
                      TFloatCase{16777216.0f, "16777216"},
                      TFloatCase{std::numeric_limits<float>::max(), "3.4028235e+38"},
                      TFloatCase{std::numeric_limits<float>::min(), "1.1754944e-38"},
                      TFloatCase{std::numeric_limits<float>::denorm_min(), "1e-45"},
                      TFloatCase{std::numeric_limits<float>::infinity(), "Inf"},
                      TFloatCase{-std::numeric_limits<float>::infinity(), "-Inf"},
                      TFloatCase{std::numeric_limits<float>::quiet_NaN(), "NaN"}));

TEST_F(FormStream, DoublesKeepEveryBit)
{
    // 45000.999988425926 is one second before midnight, a typical time value that needs many
    // digits. The last two values try a tiny negative number and the largest double.
    for (const double Time : {0.1, 1.0 / 3.0, 45000.999988425926, -1e-300, 1.7976931348623157e308}) {
        SCOPED_TRACE(Time);
        auto* G = Make<TTestGauge>(Form.get(), "G", Form.get());
        G->SetTime(Time);
        std::unique_ptr<Rtl::TComponent> Root(Rtl::ReadComponentText(Rtl::WriteComponentText(*Form), nullptr));
        EXPECT_EQ(GaugeIn(*Root, "G").Time(), Time);
        // Deleting the gauge takes it out of the form and frees the name G for the next pass.
        // Otherwise the text would hold two components of that name, which the reader refuses.
        delete G;
    }
}

TEST_F(FormStream, StringsWithQuotesControlCharactersAndUtf8RoundTrip)
{
    // Each pair holds a value and its spelling in the text. A quote is doubled inside quotes, so a
    // lone one becomes four. Control characters, 127 included, leave the quotes as # and a decimal
    // code, and the pieces join without a plus sign. UTF-8 bytes pass through unchanged.
    const std::vector<std::pair<std::string, std::string>> Cases{
        {"'", "''''"},
        {"It's", "'It''s'"},
        {"a\r\nb", "'a'#13#10'b'"},
        {"\ttab", "#9'tab'"},
        {"end\x7f", "'end'#127"},
        {"Gr\xc3\xbc\xc3\x9f\x65 \xe2\x82\xac", "'Gr\xc3\xbc\xc3\x9f\x65 \xe2\x82\xac'"},
    };
    for (const auto& [Value, Text] : Cases) {
        SCOPED_TRACE(Text);
        Form->SetCaption(Value);
        const std::string Written = Rtl::WriteComponentText(*Form);
        EXPECT_EQ(Written, "object Gallery: TTestForm\n  Caption = " + Text + "\nend\n");
        // A new form for each case, so a caption left from the previous one cannot hide a read
        // that set nothing.
        TTestForm Read;
        Rtl::ReadComponentText(Written, Read);
        EXPECT_EQ(Read.Caption(), Value);
    }
}

TEST_F(FormStream, ReadsHandWrittenTextInEveryAcceptedSpelling)
{
    // Keywords, class names, property names and identifiers are matched without regard to case. $
    // starts a hexadecimal number, so $190 is 256 + 144 = 400. The final End needs no line break
    // after it.
    Rtl::ReadComponentText("OBJECT gallery: ttestform\n"
                           "  caption = 'Hello '#39'quoted'#39\n"
                           "  object Gauge1: TTestGauge\n"
                           "    WIDTH = $190\n"
                           "    Enabled = false\n"
                           "    Kind = CKNEEDLE\n"
                           "    Parts = []\n"
                           "    Labels = (\n"
                           "      'a' + 'b'\n"
                           "      '10')\n"
                           "    Color = $FF0000FF\n"
                           "    font.size = -3\n"
                           "    Caption = 'Line1'#13#10'Line2' +\n"
                           "      ' costs '#8364#$20'1'\n"
                           "    Time = -inf\n"
                           "    Ratio = 25\n"
                           "  end\n"
                           "End",
                           *Form);
    // The root takes the name from the text, including its case, in place of the Gallery given in
    // SetUp.
    EXPECT_EQ(Form->Name(), "gallery");
    EXPECT_EQ(Form->Caption(), "Hello 'quoted'");
    TTestGauge* G = &Gauge("Gauge1");
    EXPECT_EQ(G->Width(), 400);
    EXPECT_FALSE(G->Enabled());
    EXPECT_EQ(G->Kind(), TTestGauge::ckNeedle);
    EXPECT_EQ(G->Parts(), 0u);
    // A plus sign joins two strings into one item, while a string without one starts the next
    // item. Labels is accepted here without the .Strings that the writer adds.
    EXPECT_EQ(G->Labels(), (std::vector<std::string>{"ab", "10"}));
    // The unsigned spelling is accepted above the signed 32-bit limit, though the writer itself
    // uses the signed form.
    EXPECT_EQ(G->Color(), 0xFF0000FFu);
    EXPECT_EQ(G->Font().Size(), -3);
    // Character codes are Unicode code points, stored as UTF-8: #8364 is the euro sign and becomes
    // three bytes, and #$20 is a space. A plus at the end of a line carries the string over to the
    // next.
    EXPECT_EQ(G->Caption(), "Line1\r\nLine2 costs \xe2\x82\xac 1");
    EXPECT_EQ(G->Time(), -std::numeric_limits<double>::infinity());
    // A floating-point property also takes a whole number without a decimal point.
    EXPECT_EQ(G->Ratio(), 25.0f);
}

TEST_F(FormStream, SettersRunInTheOrderOfTheText)
{
    // Value is clamped to the range in force when it is set.
    Rtl::ReadComponentText("object Gallery: TTestForm\n"
                           "  object A: TTestGauge\n    Value = 150\n    Max = 200\n  end\n"
                           "  object B: TTestGauge\n    Max = 200\n    Value = 150\n  end\n"
                           "end\n",
                           *Form);
    // In A the maximum is still 100 when 150 arrives, so the value is cut to 100, and raising Max
    // afterwards does not bring it back. Reordering properties in the text can therefore change
    // the result.
    EXPECT_EQ(Gauge("A").Value(), 100.0f);
    EXPECT_EQ(Gauge("B").Value(), 150.0f);
}

TEST_F(FormStream, APropertyStoredOnlyWhenAnotherHasSomeValue)
{
    auto* G = Make<TTestGauge>(Form.get(), "Gauge1", Form.get());
    // The path is set, but it is written only while Kind is ckNeedle, so the text stays that of an
    // untouched gauge.
    G->SetNeedlePath("M 0 0 L 10 0");
    EXPECT_EQ(Rtl::WriteComponentText(*Form), UnchangedText);

    G->SetKind(TTestGauge::ckNeedle);
    EXPECT_EQ(Rtl::WriteComponentText(*Form), "object Gallery: TTestForm\n"
                                              "  object Gauge1: TTestGauge\n"
                                              "    Kind = ckNeedle\n"
                                              "    NeedlePath = 'M 0 0 L 10 0'\n"
                                              "  end\n"
                                              "end\n");

    // Max has a moving default: the same value is stored once the default moved.
    G->SetKind(TTestGauge::ckRound);
    G->SetDefaultMax(50);
    // Max was 100 before and still is; it appears only because it no longer equals the default of
    // 50. NeedlePath is gone again along with ckNeedle, although its value was never cleared.
    EXPECT_EQ(Rtl::WriteComponentText(*Form), "object Gallery: TTestForm\n"
                                              "  object Gauge1: TTestGauge\n"
                                              "    Max = 100\n"
                                              "  end\n"
                                              "end\n");
}

TEST_F(FormStream, AnEmptiedListIsWrittenWhenItsDefaultIsNot)
{
    // If the empty list were left out as nothing to write, the reader would leave the new gauge
    // with its default labels. The explicit () is what makes the list empty again.
    Make<TTestGauge>(Form.get(), "Gauge1", Form.get())->SetLabels({});
    const std::string Text = Rtl::WriteComponentText(*Form);
    EXPECT_NE(Text.find("    Labels.Strings = ()\n"), std::string::npos) << Text;
    std::unique_ptr<Rtl::TComponent> Root(Rtl::ReadComponentText(Text, nullptr));
    EXPECT_TRUE(GaugeIn(*Root, "Gauge1").Labels().empty());
}

TEST_F(FormStream, WritingAnUnregisteredClassOrAnUnnamedOrdinalFails)
{
    // A bare TComponent was not registered here, so the writer has no class name to put into the
    // text.
    Rtl::TComponent Plain;
    EXPECT_THROW(Rtl::WriteComponentText(Plain), Rtl::Exception);

    // 7 is not the value of a named member of TKind. The writer refuses it, since a bare number
    // could not be read back as an identifier.
    Make<TTestGauge>(Form.get(), "Gauge1", Form.get())->SetKind(static_cast<TTestGauge::TKind>(7));
    EXPECT_THROW(Rtl::WriteComponentText(*Form), Rtl::EConvertError);
}

// Line is the expected line number, counted from 1, and Message a part of the error text that must
// appear after it.
struct TMalformedCase {
    const char* Text;
    int Line;
    const char* Message;
};

// GoogleTest prints parameters through this operator, so a failing case shows its text instead of
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& Out, const TMalformedCase& Case)
{
    return Out << Case.Text;
}

// A bad line inside a nested gauge, on line 3.
std::string InGauge(const std::string& Line)
{
    return "object Gallery: TTestForm\n  object Gauge1: TTestGauge\n    " + Line + "\n  end\nend\n";
}

// Many cases sit right at a limit: 2147483648 is one past the largest signed 32-bit integer,
// #55296 is the first surrogate and #1114112 one past the last Unicode code point. 1e-50 is
// refused because it would silently become zero in a float. For Width = -5 the number is fine, and
// the error comes from the setter, wrapped with the property's name.
class MalformedText : public FormStream, public ::testing::WithParamInterface<TMalformedCase> {};

TEST_P(MalformedText, IsAReadErrorNamingTheLineAndFreesWhatTheReadCreated)
{
    // The marker itself is dropped by the + 1. An empty text is handled as well, because its first
    // character is the terminating zero and not '@'.
    const std::string Text = GetParam().Text[0] == '@' ? InGauge(GetParam().Text + 1) : GetParam().Text;
    try {
        Rtl::ReadComponentText(Text, *Form);
        FAIL() << "no error for " << Text;
    } catch (const Rtl::EReadError& E) {
        const std::string Message = E.what();
        EXPECT_EQ(Message.rfind("Line " + std::to_string(GetParam().Line) + ": ", 0), 0u) << Message;
        EXPECT_NE(Message.find(GetParam().Message), std::string::npos) << Message;
    }
    // The form was empty before the read, so zero shows that components finished before the fault,
    // such as Gauge1, were freed too.
    EXPECT_EQ(Form->ComponentCount(), 0);
}

// Texts starting with '@' are one line inside Gauge1, on line 3.
INSTANTIATE_TEST_SUITE_P(
    FormText, MalformedText,
    ::testing::Values(
        TMalformedCase{"@Sise = 3", 3, "Sise is not a property of Gauge1"},
        TMalformedCase{"@Font.Sise = 3", 3, "Font.Sise is not a property"},
        TMalformedCase{"@Width.Size = 3", 3, "Width.Size is not a property"},
        TMalformedCase{"@Labels.Lines = ()", 3, "Labels.Lines is not a property"},
        TMalformedCase{"@Font = 3", 3, "Font is an object"},
        TMalformedCase{"@Width = 'abc'", 3, "Width takes an integer, not a string"},
        TMalformedCase{"@Width = 1.5", 3, "Width takes an integer, not '1.5'"},
        TMalformedCase{"@Width = 2147483648", 3, "out of range for Width"},
        TMalformedCase{"@Width = 99999999999999999999", 3, "out of range"},
        TMalformedCase{"@Color = $100000000", 3, "out of range for Color"},
        TMalformedCase{"@Ratio = 1e39", 3, "out of range for Ratio"},
        TMalformedCase{"@Ratio = $10", 3, "Ratio takes a number"},
        TMalformedCase{"@Time = 'x'", 3, "Time takes a number, not a string"},
        TMalformedCase{"@Enabled = Maybe", 3, "Enabled takes True or False, not 'Maybe'"},
        TMalformedCase{"@Kind = ckOval", 3, "'ckOval' is not a value of Kind"},
        TMalformedCase{"@Kind = [ckRound]", 3, "Kind takes one of its identifiers, not a set"},
        TMalformedCase{"@Parts = [gpFrame, gpWheel]", 3, "'gpWheel' is not a value of Parts"},
        TMalformedCase{"@Parts = [gpFrame gpHands]", 3, "expected ','"},
        TMalformedCase{"@Parts = [gpFrame,]", 3, "expected an element of the set"},
        TMalformedCase{"@Labels = ('a' 5)", 3, "expected a string or ')'"},
        TMalformedCase{"@Labels = 'a'", 3, "Labels takes a list of strings"},
        TMalformedCase{"@Caption = 'open", 3, "unterminated string"},
        TMalformedCase{"@Caption = 'a' +", 4, "expected a string after '+'"},
        TMalformedCase{"@Caption = #55296", 3, "malformed character code"},
        TMalformedCase{"@Caption = #", 3, "malformed character code"},
        TMalformedCase{"@Width 5", 3, "expected '='"},
        TMalformedCase{"@Width = ", 4, "Width takes an integer, not 'end'"},
        TMalformedCase{"@Width = 12abc", 3, "malformed number"},
        TMalformedCase{"@Width = %", 3, "unexpected character '%'"},
        TMalformedCase{"@Width = \x7F", 3, "unexpected character #127"},
        TMalformedCase{"@Width = \xC3\xA9", 3, "unexpected character #195"},
        TMalformedCase{"@Width = $10000000000000000", 3, "out of range for Width"},
        TMalformedCase{"@Caption = #1114112", 3, "malformed character code '#1114112'"},
        TMalformedCase{"@Caption = #$110000", 3, "malformed character code '#110000'"},
        TMalformedCase{"@Caption = #99999999999999999999", 3, "malformed character code"},
        TMalformedCase{"@Caption.Size = 3", 3, "Caption.Size is not a property"},
        TMalformedCase{"@Font.Size.Bits = 3", 3, "Font.Size.Bits is not a property"},
        TMalformedCase{"@Ratio = 1e-50", 3, "out of range for Ratio"},
        TMalformedCase{"@Width = -5", 3, "setting Width failed: Width -5 is negative"},
        TMalformedCase{"@= 5", 3, "expected a property, 'object' or 'end', found '='"},
        TMalformedCase{"@object Inner: TUnknown", 3, "unknown class TUnknown"},
        TMalformedCase{"@object Inner: TFailingGauge", 3, "creating a TFailingGauge failed: Resource FailingSVG"},
        TMalformedCase{"@object Gallery2: TTestPanel\n    Caption = 1\n    end", 4, "Caption takes a string"},
        TMalformedCase{"", 1, "expected 'object', found the end of the text"},
        TMalformedCase{"object Gallery: TTestGauge\nend", 1, "the text holds a TTestGauge, not a TTestForm"},
        TMalformedCase{"object Gallery:\n  5\nend", 2, "expected a class name, found '5'"},
        TMalformedCase{"object Gallery: TTestForm\n  Caption = 'x'", 2, "missing 'end' of Gallery"},
        TMalformedCase{"object Gallery: TTestForm\nend\nend", 3, "after the end of the form"},
        TMalformedCase{"object Gallery: TTestForm\n  object G: TTestGauge\n    Labels.Strings = (\n      'a'\n"
                       "      5)\n  end\nend",
                       5, "expected a string or ')'"},
        TMalformedCase{"object Gallery: TTestForm\n  object G: TTestGauge\n  end\n  object g: TTestPanel\n  end\nend",
                       4, "a second component named g"},
        TMalformedCase{"object Gallery: TTestForm\n  object G: TTestGauge\n  end\n  object 1G: TTestGauge\n  end\nend",
                       4, "malformed number"},
        TMalformedCase{"object Gallery: TTestForm\n  object G: TTestGauge\n  end\n  object G_ 2: TTestGauge\n  end\nend",
                       4, "unknown class G_"}));

TEST_F(FormStream, PropertiesSetBeforeAFaultStaySetAndTheTargetStaysUsable)
{
    Make<TTestGauge>(Form.get(), "Existing", Form.get());
    // The fault is the negative width of Created, met after Existing was changed and Deeper was
    // completely read. So the read has changed the form in several ways by the time it fails.
    const std::string Text = "object Gallery: TTestForm\n"
                             "  Caption = 'Kept'\n"
                             "  object Existing: TTestGauge\n"
                             "    Width = 300\n"
                             "  end\n"
                             "  object Created: TTestGauge\n"
                             "    object Deeper: TTestGauge\n"
                             "      Width = 7\n"
                             "    end\n"
                             "    Width = -1\n"
                             "  end\n"
                             "end\n";
    EXPECT_THROW(Rtl::ReadComponentText(Text, *Form), Rtl::EReadError);
    // Property values are not rolled back. A caller that needs all or nothing has to read into a
    // new root and discard it on failure.
    EXPECT_EQ(Form->Caption(), "Kept");
    EXPECT_EQ(Gauge("Existing").Width(), 300);
    // Only Existing is left. Deeper was read without a fault but belongs to the failed read, so it
    // is freed together with Created.
    EXPECT_EQ(Form->ComponentCount(), 1);
    EXPECT_EQ(Form->FindComponent("Created"), nullptr);
    EXPECT_EQ(Form->FindComponent("Deeper"), nullptr);

    // A value is applied before malformed text right after it is looked at.
    EXPECT_THROW(Rtl::ReadComponentText("object Gallery: TTestForm\n  Caption = 'Applied'\n  %\nend", *Form),
                 Rtl::EReadError);
    EXPECT_EQ(Form->Caption(), "Applied");

    // Still usable: a good read afterwards succeeds.
    Rtl::ReadComponentText("object Gallery: TTestForm\n  object Created: TTestGauge\n  end\nend", *Form);
    // Created can be made now because the failed read left no component holding its name. Existing
    // stays although this text does not mention it: reading adds and updates, but removes nothing.
    EXPECT_EQ(Form->ComponentCount(), 2);
}

TEST_F(FormStream, ANameTakenByAComponentOfAnotherClassIsAReadError)
{
    // A panel holds the name that the text gives to a gauge, so the reader can neither reuse the
    // component nor create another under that name.
    Make<TTestPanel>(Form.get(), "Gauge1", Form.get());
    try {
        Rtl::ReadComponentText(UnchangedText, *Form);
        FAIL();
    } catch (const Rtl::EReadError& E) {
        EXPECT_STREQ(E.what(), "Line 2: Gauge1 exists already and is not a TTestGauge");
    }
    // The panel is still the only component; the reader does not replace it to make room.
    EXPECT_EQ(Form->ComponentCount(), 1);
}

TEST_F(FormStream, AFailedReadOfANewRootLeavesItsOwnerAsItWas)
{
    Rtl::TComponent Owner;
    Make<TTestPanel>(&Owner, "Gallery");
    // The root's name is taken among the owner's components.
    EXPECT_THROW(Rtl::ReadComponentText(UnchangedText, &Owner), Rtl::EReadError);
    // The new root would have been a second component of Owner, so a count of one shows that it
    // was not left behind.
    EXPECT_EQ(Owner.ComponentCount(), 1);
    EXPECT_THROW(Rtl::ReadComponentText(InGauge("Width = -1"), &Owner), Rtl::EReadError);
    EXPECT_EQ(Owner.ComponentCount(), 1);

    // Renaming the panel frees the name Gallery, after which the same text reads without error.
    Owner.Components(0)->SetName("Other");
    // With an owner given, the new root belongs to Owner, so no smart pointer holds it here; that
    // would delete it a second time.
    Rtl::TComponent* Root = Rtl::ReadComponentText(UnchangedText, &Owner);
    EXPECT_EQ(Root->Owner(), &Owner);
    EXPECT_EQ(Owner.FindComponent("Gallery"), Root);
    EXPECT_EQ(Root->ComponentCount(), 1);
}

// The message of a stray NUL names it by its code, since a raw one would end the message.
TEST_F(FormStream, ANulByteIsKeptInsideAStringAndNamedByItsCodeOutsideOne)
{
    using namespace std::string_literals;
    // The s suffix builds the string with its full length. A plain literal passed as a C string
    // would end at the NUL, and the reader would see an unterminated string.
    Rtl::ReadComponentText("object Gallery: TTestForm\n  Caption = 'a\0b'\nend\n"s, *Form);
    EXPECT_EQ(Form->Caption(), "a\0b"s);
    // The writer treats NUL like other control characters and leaves the quotes for #0, so the
    // text itself holds no NUL byte.
    EXPECT_EQ(Rtl::WriteComponentText(*Form), "object Gallery: TTestForm\n  Caption = 'a'#0'b'\nend\n");
    try {
        Rtl::ReadComponentText("object Gallery: TTestForm\n  \0\nend\n"s, *Form);
        FAIL();
    } catch (const Rtl::EReadError& E) {
        EXPECT_STREQ(E.what(), "Line 2: unexpected character #0");
    }
}

TEST_F(FormStream, TextNestedDeeperThanTheLimitIsAReadError)
{
    std::string Text = "object Gallery: TTestForm\n";
    for (int Depth = 1; Depth <= 257; ++Depth)
        Text += "object P" + std::to_string(Depth) + ": TTestPanel\n";
    // One end for each of the 257 panels and one for the form. The text is otherwise well formed,
    // so the depth is the only thing left to refuse.
    for (int Depth = 0; Depth <= 257; ++Depth)
        Text += "end\n";
    try {
        Rtl::ReadComponentText(Text, *Form);
        FAIL();
    } catch (const Rtl::EReadError& E) {
        EXPECT_STREQ(E.what(), "Line 258: components nested more than 256 deep");
    }
    EXPECT_EQ(Form->ComponentCount(), 0);
}

// Reports itself among its children, as a faulty GetChildren might.
class TSelfParent : public FormTest::TTestControl {
public:
    // Following children from here leads back to the same object without end, so writing has to
    // stop at some bound instead of recursing until the stack runs out.
    void GetChildren(const Rtl::TGetChildProc& Proc, Rtl::TComponent*) override { Proc(this); }
};

TEST_F(FormStream, NestingAsDeepAsTheReaderTakesIsWrittenAndDeeperOrCyclicTreesAreRefused)
{
    Rtl::TComponent* Parent = Form.get();
    // Each panel becomes the parent of the next, while the form owns them all. This gives 256
    // levels below the root, exactly what the reader accepts.
    for (int Depth = 1; Depth <= 256; ++Depth)
        Parent = Make<TTestPanel>(Form.get(), std::string("P").append(std::to_string(Depth)), Parent);
    const std::string Text = Rtl::WriteComponentText(*Form);
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    EXPECT_EQ(Rtl::WriteComponentText(*Read), Text);

    // One level more. The writer refuses it too, so it does not produce text that the reader would
    // reject.
    Make<TTestPanel>(Form.get(), "P257", Parent);
    EXPECT_THROW(Rtl::WriteComponentText(*Form), Rtl::Exception);

    // Registration matters for the test itself: an unregistered class also throws Rtl::Exception,
    // and the check below would then pass without reaching the cycle.
    Rtl::RegisterClass<TSelfParent>("TSelfParent");
    std::unique_ptr<TSelfParent> Loop(Rtl::New<TSelfParent>(nullptr));
    EXPECT_THROW(Rtl::WriteComponentText(*Loop), Rtl::Exception);
}

// Reading checks each name against the siblings read before it, among many of them.
TEST_F(FormStream, TwentyThousandSiblingsAreReadAndARepeatedNameAmongThemRefused)
{
    // Large enough that comparing each name with all earlier siblings would take about 200 million
    // comparisons and make the test noticeably slow.
    constexpr int Count = 20000;
    std::string Text = "object Gallery: TTestForm\n";
    for (int I = 0; I < Count; ++I)
        Text += "  object Panel" + std::to_string(I) + ": TTestPanel\n  end\n";
    // Text is left without the form's closing end, so that it can be completed here and extended
    // with one more sibling below.
    Rtl::ReadComponentText(Text + "end\n", *Form);
    EXPECT_EQ(Form->ComponentCount(), Count);
    // Lookup ignores case, and the last panel read is also the last in the list.
    EXPECT_EQ(Form->FindComponent("PANEL19999"), Form->Components(Count - 1));

    // A name repeated after all of them: the read fails there and frees every component
    // it created.
    Rtl::TComponent Owner;
    // panel0 differs from Panel0 only in case, which still counts as the same name.
    const std::string Repeated = Text + "  object panel0: TTestPanel\n  end\nend\n";
    try {
        Rtl::ReadComponentText(Repeated, &Owner);
        FAIL() << "a repeated name was accepted";
    } catch (const Rtl::EReadError& E) {
        EXPECT_EQ(std::string(E.what()), "Line " + std::to_string(2 + 2 * Count) + ": a second component named panel0");
    }
    // Owner had no components before the read, so zero means that the new root is gone as well as
    // its panels.
    EXPECT_EQ(Owner.ComponentCount(), 0);
}

} // namespace
