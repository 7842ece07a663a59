/*
 * Pins down the text that FormatFloat and FloatToStr produce, mostly through tables of format,
 * value and expected string run by ExpectFormats. The cases cover rounding, placeholders,
 * grouping, exponents, literal text, sections, special values and separators, then the formats
 * that must be refused. US settings are passed explicitly almost throughout, so results do not
 * hang on the process-wide settings; the one fixture that changes those puts them back.
 */
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct TFormatCase {
    const char* Format;
    double Value;
    const char* Expected;
};

// Uses EXPECT_EQ so that one wrong case does not hide the rest of the table; the message names the
// format and value, as the line number is the same for all cases.
void ExpectFormats(const std::vector<TFormatCase>& Cases,
                   const Rtl::TFormatSettings& Settings = Rtl::USFormatSettings())
{
    for (const TFormatCase& Case : Cases)
        EXPECT_EQ(Rtl::FormatFloat(Case.Format, Case.Value, Settings), Case.Expected)
            << "format '" << Case.Format << "' of " << Case.Value;
}

TEST(FormatFloat, RoundsHalvesAwayFromZeroOnTheDecimalDigits)
{
    // 1.005 and 2.675 are held in binary as slightly less than written, so rounding the exact
    // binary value would give 1.00 and 2.67. Rounding the decimal digits gives 1.01 and 2.68. A
    // carry can lengthen the number, as 9.999 becoming 10.00 shows.
    ExpectFormats({
        {"0", 2.5, "3"},
        {"0", 3.5, "4"},
        {"0", -2.5, "-3"},
        {"0", 0.5, "1"},
        {"0", 2.4999, "2"},
        {"0.##", 0.125, "0.13"},
        {"0.00", 1.005, "1.01"},
        {"0.00", 2.675, "2.68"},
        {"0.#", 123.45, "123.5"},
        {"0.#", 0.05, "0.1"},
        {"0.##", 0.995, "1"},
        {"0.00", 9.999, "10.00"},
        {"0.0", 0.1 + 0.2, "0.3"},
    });
}

TEST(FormatFloat, DigitPlaceholders)
{
    // A 0 writes a digit even where the number has none, while a # leaves it out. In "0.#0" the
    // later 0 forces the # before it, so 1.5 becomes 1.50. With no 0 before the point, 0.5 loses
    // its leading zero and gives ".5".
    ExpectFormats({
        {"0.#", 1.0, "1"},
        {"0.#", 240, "240"},
        {"0.#", 0, "0"},
        {"0.00", 0, "0.00"},
        {"0.#0", 1.5, "1.50"},
        {"0.0#", 1.234, "1.23"},
        {"0.0#", 1.2, "1.2"},
        {"00000", 42, "00042"},
        {"#0.0", 0.25, "0.3"},
        {"#", 0, ""},
        {"#", 7, "7"},
        {"#.##", 0.5, ".5"},
        {".00", 12.5, "12.50"},
        {"0.", 3, "3"},
        // Too large for its placeholders: the digits are all written, at the first one.
        {"00", 123456, "123456"},
        {"0", 1e20, "100000000000000000000"},
        {"0.00", 1e-320, "0.00"},
    });
}

TEST(FormatFloat, LargestDoubleGetsAllItsIntegerDigits)
{
    const std::string Text = Rtl::FormatFloat("0", std::numeric_limits<double>::max(),
                                              Rtl::USFormatSettings());
    // The largest double is about 1.797E308, which has 309 digits before the point.
    EXPECT_EQ(Text.size(), 309U);
    // Only 15 significant digits survive, with the last rounded up to 2; the sixteenth character
    // is already a filler zero, and the next check expects zeros from there to the end.
    EXPECT_EQ(Text.substr(0, 16), "1797693134862320");
    EXPECT_EQ(Text.find_first_not_of('0', 15), std::string::npos);
}

TEST(FormatFloat, ThousandsGrouping)
{
    // Grouping is applied to the rounded digits: 999.999 becomes 1000.00 first and so gains a
    // separator.
    ExpectFormats({
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", 999.999, "1,000.00"},
        {"#,##0", 12, "12"},
        {"#,##0", 0, "0"},
        {"#,##0", -1234, "-1,234"},
        {"#,##0", 1e18, "1,000,000,000,000,000,000"},
        {"0,0", 1234567, "1,234,567"},
        {"#,", 1234, "1,234"},
        // A comma after the decimal point groups nothing and is not written.
        {"0.0,0", 1234.5, "1234.50"},
    });
}

TEST(FormatFloat, ScientificNotation)
{
    // The placeholders before the point fix how many digits stand there, and the exponent makes up
    // the difference: 12345 under "00.0E+0" is 12.3E+3. Rounding can shift the exponent, as 9.999
    // gives 1.00e+001. E+ writes the sign for positive exponents too, E- only for negative ones,
    // and the zeros after it set a minimum width.
    ExpectFormats({
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.00E+00", -12345, "-1.23E+04"},
        {"0.0E-0", 0.00012, "1.2E-4"},
        {"0.0E+0", 0.00012, "1.2E-4"},
        {"0.0E-0", 12000, "1.2E4"},
        {"0.00E+00", 0, "0.00E+00"},
        {"0.00e+000", 9.999, "1.00e+001"},
        {"00.0E+0", 12345, "12.3E+3"},
        {"00.0E+0", 1, "10.0E-1"},
        {"0.###E+0", 1.5, "1.5E+0"},
        {"0E+0000", 1e100, "1E+0100"},
        {"0.0E+00", 1e-300, "1.0E-300"},
        {"0.00E+00 'm'", 0.000015, "1.50E-05 m"},
        {".00E+0", 12345, ".12E+5"},
        // E without a sign is text.
        {"0E", 5, "5E"},
    });
}

TEST(FormatFloat, LiteralText)
{
    // Literals may stand between placeholders, and the digits flow around them, as in the
    // telephone number. Quoting keeps # and ; from acting as format characters.
    ExpectFormats({
        {"\"Temp: \"0.0 °C", 21.46, "Temp: 21.5 °C"},
        {"\"Temp: \"0.0 °C", -3.25, "Temp: -3.3 °C"},
        {"'#'0", 5, "#5"},
        {"0 kPa", 101.3, "101 kPa"},
        {"(000) 000-0000", 5551234567, "(555) 123-4567"},
        {"'a;b'0", 1, "a;b1"},
        {"''0", 1, "1"},
        {"abc", 5, "abc"},
    });
}

TEST(FormatFloat, Sections)
{
    // The sections serve positive, negative and zero values in that order. A negative section
    // writes the value without its minus, so -1.25 gives (1.3), but falling back to the first
    // section keeps it: -2 gives -2.0. A section holding just '' is not empty and writes nothing.
    ExpectFormats({
        {"0.0;(0.0)", 1.25, "1.3"},
        {"0.0;(0.0)", -1.25, "(1.3)"},
        {"0.0;(0.0);zero", 0, "zero"},
        {"0.0;(0.0);zero", 7, "7.0"},
        {"0.0;(0.0);zero", -7, "(7.0)"},
        // Empty negative and zero sections fall back to the first one.
        {"0.0;", -2, "-2.0"},
        {"0.0;;zero", -2, "-2.0"},
        {"0.0;;zero", 0, "zero"},
        {"0.0;(0.0);", 0, "0.0"},
        {"0;-0;''", 0, ""},
        // An empty first section writes the general text.
        {";(0)", 5.5, "5.5"},
        {";(0)", -5, "(5)"},
        {";(0)", 0, "0"},
        {"0;'a;b'", -1, "a;b"},
    });
}

// A value that rounds to zero is zero, whatever its sign: never "-0".
TEST(FormatFloat, ValuesThatRoundToZeroCarryNoSign)
{
    // Rounding comes before the choice of sign and section. Under "0.0;(0.0);zero", -0.01 and 0.04
    // both round to zero and take the third section, whereas -0.5 under "0" rounds away from zero
    // and keeps its minus.
    ExpectFormats({
        {"0", -0.0, "0"},
        {"0", -0.4, "0"},
        {"0", -0.5, "-1"},
        {"0.00", -0.004, "0.00"},
        {"0.00", -0.005, "-0.01"},
        {"#", -0.4, ""},
        {"", -0.0, "0"},
        {"0.0E+0", -0.0, "0.0E+0"},
        {"0.0;(0.0)", -0.01, "0.0"},
        {"0.0;(0.0);zero", -0.01, "zero"},
        {"0.0;(0.0);zero", 0.04, "zero"},
        {"\"T \"0", -0.2, "T 0"},
    });
}

TEST(FormatFloat, EmptyFormatWritesTheGeneralText)
{
    // The general text has at most 15 significant digits, which hides the binary residue of 0.1 +
    // 0.2. It changes to exponent form at 1E15, and for small values somewhere between 0.0001 and
    // 1.5E-5.
    ExpectFormats({
        {"", 123.45, "123.45"},
        {"", 0.1 + 0.2, "0.3"},
        {"", -2.5, "-2.5"},
        {"", 1.0 / 3.0, "0.333333333333333"},
        {"", 100, "100"},
        {"", 123456789012345.0, "123456789012345"},
        {"", 1e15, "1E15"},
        {"", 1.5e20, "1.5E20"},
        {"", 0.0001, "0.0001"},
        {"", 1.5e-5, "1.5E-5"},
        {"", 0, "0"},
    });
    EXPECT_EQ(Rtl::FloatToStr(-1e-10, Rtl::USFormatSettings()), "-1E-10");
}

TEST(FormatFloat, NotANumberAndInfinities)
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    // The format has no influence on these values, not even its sections: minus infinity under
    // "0;(0);zero" gives -INF, not a bracketed text.
    for (const char* Format : {"", "0", "#,##0.00", "0.00E+00", "0;(0);zero"}) {
        const Rtl::TFormatSettings& US = Rtl::USFormatSettings();
        EXPECT_EQ(Rtl::FormatFloat(Format, std::nan(""), US), "NAN") << Format;
        EXPECT_EQ(Rtl::FormatFloat(Format, Inf, US), "INF") << Format;
        EXPECT_EQ(Rtl::FormatFloat(Format, -Inf, US), "-INF") << Format;
    }
}

TEST(FormatFloat, SeparatorsComeFromTheSettings)
{
    // The decimal separator comes first, the thousands separator second. Format strings keep . and
    // , whatever the settings, and a quoted '.' is written unchanged.
    const Rtl::TFormatSettings German{",", "."};
    ExpectFormats(
        {
            {"#,##0.00", 1234567.891, "1.234.567,89"},
            {"0.#", 123.45, "123,5"},
            {"0.0E+0", 1234, "1,2E+3"},
            {"", 2.5, "2,5"},
            {"'.'0.0", 1, ".1,0"},
        },
        German);
    // This narrow space takes several bytes in UTF-8, so a separator has to be handled as a
    // string, not as one character.
    const Rtl::TFormatSettings Spaced{",", "\u202f"};
    ExpectFormats({{"#,##0.00", 1234567.891, "1\u202f234\u202f567,89"}}, Spaced);
}

// FormatSettings returns a reference to state shared by the whole process. Saving and restoring it
// around each test keeps a changed separator from reaching other tests, even when an expectation
// fails.
class FormatFloatCurrentSettings : public ::testing::Test {
protected:
    void SetUp() override { Saved = Rtl::FormatSettings(); }
    void TearDown() override { Rtl::FormatSettings() = Saved; }
    Rtl::TFormatSettings Saved;
};

TEST_F(FormatFloatCurrentSettings, FollowTheProcessSettingsButNotTheUSOnes)
{
    Rtl::FormatSettings() = Rtl::TFormatSettings{",", " "};
    EXPECT_EQ(Rtl::FormatFloat("#,##0.0", 1234.5), "1 234,5");
    EXPECT_EQ(Rtl::FloatToStr(0.5), "0,5");
    EXPECT_EQ(Rtl::FormatFloat("#,##0.0", 1234.5, Rtl::USFormatSettings()), "1,234.5");
}

TEST(FormatFloat, RejectsMalformedFormats)
{
    struct TRejection {
        const char* Format;
        const char* Fault;
    };
    // A closing semicolon opens one more section, so "0;0;0;" already has four. Four exponent
    // zeros are accepted in the scientific cases above; the fifth in "0E+00000" is one too many.
    const std::vector<TRejection> Rejections = {
        {"0.0\"abc", "unterminated quote"},
        {"'abc", "unterminated quote"},
        {"0;'x", "unterminated quote"},
        {"0;0;0;0", "more than three sections"},
        {"0;0;0;", "more than three sections"},
        {"E+0", "exponent without a digit placeholder"},
        {"'x'E+00", "exponent without a digit placeholder"},
        {"0E+0E+0", "second exponent"},
        {"0E+00000", "digit placeholder after the exponent"},
        {"0.0E+0#", "digit placeholder after the exponent"},
    };
    for (const TRejection& Rejection : Rejections) {
        // Every section is checked, also for values that would not use it.
        for (const double Value : {123.45, -1.0, 0.0, std::nan("")}) {
            // EXPECT_THROW would check just the type; catching by hand lets the message be checked
            // for both the quoted format and the particular fault.
            try {
                Rtl::FormatFloat(Rejection.Format, Value, Rtl::USFormatSettings());
                ADD_FAILURE() << "accepted '" << Rejection.Format << "' for " << Value;
            } catch (const Rtl::EConvertError& Error) {
                const std::string Message = Error.what();
                const std::string Quoted = std::string("'") + Rejection.Format + "'";
                EXPECT_NE(Message.find(Quoted), std::string::npos) << Message;
                EXPECT_NE(Message.find(Rejection.Fault), std::string::npos) << Message;
            }
        }
    }
}

// Each text made costs in proportion to its format, and instruments make thousands of labels.
TEST(FormatFloat, RefusesFormatsLongerThanTheLimitWithoutRepeatingThem)
{
    // A format of exactly the limit must still work: 254 zeros of padding followed by the 7.
    const std::string Longest(Rtl::MaxFormatLength, '0');
    EXPECT_EQ(Rtl::FormatFloat(Longest, 7, Rtl::USFormatSettings()),
              std::string(Rtl::MaxFormatLength - 1, '0') + "7");
    try {
        Rtl::FormatFloat(Longest + "#", 7, Rtl::USFormatSettings());
        ADD_FAILURE() << "accepted a format of " << Longest.size() + 1 << " characters";
    } catch (const Rtl::EConvertError& Error) {
        const std::string Message = Error.what();
        EXPECT_NE(Message.find("256 characters"), std::string::npos) << Message;
        EXPECT_NE(Message.find("at most 255"), std::string::npos) << Message;
        // A message under 100 characters cannot contain the 256-character format.
        EXPECT_LT(Message.size(), 100u);
    }
}

TEST(FormatFloat, AcceptsWhatOnlyLooksOdd)
{
    // Checks acceptance alone, not the text produced. Two semicolons make three empty sections,
    // which is still within the limit.
    for (const char* Format : {"", ";", ";;", "'';'';''", "abc", "0E", "0.0.0", "0E+0 'x'"})
        EXPECT_NO_THROW(Rtl::FormatFloat(Format, 123.45, Rtl::USFormatSettings())) << Format;
}

} // namespace
