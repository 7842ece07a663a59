// FMX form text: the FMX spellings of place, size and floats, read from any number; what is
// only the VCL's, or malformed, is refused with the line.

#include "instruments/ZV.Dravik.Classes.h"
#include "framework/ZV.Dravik.Instruments.h"
#include "platform/fmx/Form.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using ZV::Dravik::TZVCustomCircularGauge;

// The numbers are spelled as integer, short decimal, eighteen decimals and exponent, so one read
// covers them all. Fill.Color is a signed 32-bit number: -1644826 has the bits 0xFFE6E6E6, an
// opaque light grey.
constexpr const char* GaugeForm = R"(object Dashboard: TForm
  Caption = 'FMX'
  ClientHeight = 300
  ClientWidth = 400
  Fill.Color = -1644826
  object Gauge: TZVCustomCircularGauge
    Caption = 'Speed'
    Height = 180
    Opacity = 0.75
    Position.X = 10.5
    Position.Y = 20.000000000000000000
    Width = 1.8E2
  end
end
)";

class FmxFormText : public ::testing::Test {
protected:
    // The reader meets TZVCustomCircularGauge only as a name in the text, so the classes have to
    // be registered before the first test reads a form.
    static void SetUpTestSuite() { ZV::Dravik::RegisterDravikClasses(); }

    // The form has no owner and is held by the unique_ptr from the start, so it is freed even when
    // the reader throws.
    std::unique_ptr<Fmx::TForm> Read(const std::string& Text)
    {
        std::unique_ptr<Fmx::TForm> Form(Rtl::New<Fmx::TForm>(nullptr));
        Rtl::ReadComponentText(Text, *Form);
        return Form;
    }
};

TEST_F(FmxFormText, PlaceAndSizeAreSinglesReadFromAnyNumberAndWrittenTheFmxWay)
{
    const auto Form = Read(GaugeForm);
    EXPECT_EQ(Form->ClientWidth(), 400);
    EXPECT_EQ(Form->Color(), 0xFFE6E6E6u);
    auto& Gauge = dynamic_cast<TZVCustomCircularGauge&>(*Form->FindComponent("Gauge"));
    // 10.5 and 0.75 are exact in binary, so plain equality works for these singles.
    EXPECT_EQ(Gauge.Position().X(), 10.5f);
    EXPECT_EQ(Gauge.Position().Y(), 20);
    EXPECT_EQ(Gauge.Width(), 180);
    EXPECT_EQ(Gauge.Opacity(), 0.75f);
    EXPECT_EQ(Gauge.Parent(), Form.get());

    const std::string Text = Fmx::WriteFormText(*Form);
    // Floats come out with eighteen decimals however they were spelled, 1.8E2 included, while the
    // integer ClientWidth stays bare. The leading spaces pin the nesting level.
    for (const char* Line : {"    Height = 180.000000000000000000\n", "    Opacity = 0.750000000000000000\n",
                             "    Position.X = 10.500000000000000000\n", "    Position.Y = 20.000000000000000000\n",
                             "    Width = 180.000000000000000000\n", "  ClientWidth = 400\n"})
        EXPECT_NE(Text.find(Line), std::string::npos) << Line << " in\n" << Text;
    EXPECT_EQ(Text.find("Left"), std::string::npos) << Text;
    EXPECT_EQ(Fmx::WriteFormText(*Read(Text)), Text) << "a second round writes the same";
}

TEST_F(FmxFormText, FloatsTooSmallForEighteenDecimalsKeepTheirDigits)
{
    const auto Form = Read(GaugeForm);
    Form->FindComponent("Gauge")->SetName("G");
    auto& Gauge = dynamic_cast<TZVCustomCircularGauge&>(*Form->FindComponent("G"));
    // Eighteen decimals would turn 1e-30 into zero, so the writer has to use an exponent here, and
    // the text must read back to the same single.
    Gauge.Position().SetX(1e-30f);
    const std::string Text = Fmx::WriteFormText(*Form);
    EXPECT_NE(Text.find("Position.X = 1e-30\n"), std::string::npos) << Text;
    EXPECT_EQ(dynamic_cast<TZVCustomCircularGauge&>(*Read(Text)->FindComponent("G")).Position().X(), 1e-30f);
}

TEST_F(FmxFormText, VclPropertiesAndMalformedFloatsAreRefusedWithTheirLine)
{
    struct TCase {
        const char* Line;
        const char* Says;
    };
    for (const TCase C : {TCase{"    Transform.M11 = 2", "Transform"}, TCase{"    Left = 10", "Left"},
                          TCase{"    Width = 1.2.3", "1.2"}, TCase{"    Position.X = 'far'", "Position.X"}}) {
        SCOPED_TRACE(C.Line);
        const std::string Text = std::string("object Dashboard: TForm\n  object Gauge: TZVCustomCircularGauge\n")
                                 + C.Line + "\n  end\nend\n";
        try {
            Read(Text);
            // Reached only if the reader accepts the line. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "read";
        } catch (const Rtl::EReadError& E) {
            const std::string Message = E.what();
            EXPECT_NE(Message.find("Line 3"), std::string::npos) << Message;
            EXPECT_NE(Message.find(C.Says), std::string::npos) << Message;
        }
    }
}

} // namespace
