// consumer OUT.png: reads a form with a gauge from form text, sets its value in code and paints
// the form into OUT.png.

#include "framework/ZV.Dravik.Instruments.h"
#include "instruments/ZV.Dravik.Classes.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/FormStream.h"
#include "platform/vcl/Form.h"

#include <exception>
#include <iostream>
#include <memory>

namespace {

// The object name Gauge is what main looks up, so the two must change together.
constexpr const char* FormText = R"(object Dashboard: TForm
  Width = 240
  Height = 240
  object Gauge: TZVCustomCircularGauge
    Left = 20
    Top = 20
    Caption = 'Consumer'
    Max = 100
  end
end
)";

} // namespace

// Returns 2 for a wrong command line and 1 when reading, finding the gauge or painting fails.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: consumer OUT.png\n";
        return 2;
    }
    try {
        // Must come before the text is read, because the text refers to the gauge's class by name.
        ZV::Dravik::RegisterDravikClasses();
        std::unique_ptr<Vcl::TForm> Form(Rtl::New<Vcl::TForm>(nullptr));
        Rtl::ReadComponentText(FormText, *Form);
        // The cast gives null both when no component has that name and when the one found is of
        // another class, so one check serves both.
        auto* Gauge = dynamic_cast<ZV::Dravik::TZVCustomCircularGauge*>(Form->FindComponent("Gauge"));
        if (!Gauge) {
            std::cerr << "consumer: the form has no gauge\n";
            return 1;
        }
        Gauge->SetLightColor(0xFFFFE0C0);
        Form->SaveToPNG(argv[1]);
        std::cout << "consumer: painted " << Gauge->Caption() << " into " << argv[1] << '\n';
    } catch (const std::exception& E) {
        std::cerr << "consumer: " << E.what() << '\n';
        return 1;
    }
    return 0;
}
