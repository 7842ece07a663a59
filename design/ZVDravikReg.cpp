// The VCL design-time package: the splash entry, the instruments on the palette with the help
// editor, and the instruments grouped with the VCL control class.

#include "design/DravikRegistration.h"

#include "platform/ide/SplashScreen.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Control.h"

namespace ZV::Dravik::Design {

namespace {

void RegisterSplashScreen()
{
    // A host without a splash screen still gets the classes.
    Ide::TSplashScreenServices* Splash = Ide::SplashScreenServices();
    if (!Splash)
        return;
    Vcl::TBitmap Bitmap;
    Bitmap.LoadFromResourceName(DesignResources(), "DRAVIKSPLASH");
    // The service copies the picture; the bitmap goes when this returns.
    Splash->AddPluginBitmap("Quorvel DRAVIK", Bitmap.Handle(), false, "", "");
}

} // namespace

} // namespace ZV::Dravik::Design

extern "C" __attribute__((visibility("default"))) void Register()
{
    using namespace ZV::Dravik::Design;
    const std::vector<const Rtl::TComponentClass*> Classes = RegisteredPaletteClasses();
    RegisterSplashScreen();
    RegisterPaletteAndEditors(Classes);
    Rtl::StartClassGroup<Vcl::TControl>();
    Rtl::ActivateClassGroup<Vcl::TControl>();
    for (const Rtl::TComponentClass* Class : Classes)
        Rtl::GroupDescendentsWith(*Class, typeid(Vcl::TControl));
}
