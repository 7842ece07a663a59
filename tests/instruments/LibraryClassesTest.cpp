// The one list of the library's classes: registering it lets form text make every class.

#include "framework/ZV.Dravik.Host.h"
#include "instruments/ZV.Dravik.Classes.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/FormStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using namespace ZV::Dravik;

TEST(LibraryClasses, RegisteringThemLetsFormTextMakeEachOneWithItsDrawing)
{
    // Registered twice on purpose: a repeated call must leave the registry usable.
    RegisterDravikClasses();
    RegisterDravikClasses();
    for (const TLibraryClass& Class : LibraryClasses()) {
        const std::string Name(Class.ClassName);
        SCOPED_TRACE(Name);
        const std::unique_ptr<Rtl::TComponent> Made(
            Rtl::ReadComponentText("object Made: " + Name + "\nend\n", nullptr));
        // Looks the class up by the made object's dynamic type, so the entry must agree both ways:
        // name to object and object to name.
        const Rtl::TComponentClass* Registered = Rtl::FindClassOf(typeid(*Made));
        ASSERT_NE(Registered, nullptr);
        EXPECT_EQ(Registered->Name, Name);
        // Classes listed without a drawing need only be creatable; the checks below would fail for
        // them.
        if (Class.DrawingName.empty())
            continue;
        EXPECT_NE(DravikResources().Find(Class.DrawingName), nullptr) << "the drawing travels with the library";
        auto* Control = dynamic_cast<TZVSVGControl*>(Made.get());
        ASSERT_NE(Control, nullptr);
        EXPECT_GT(Control->SVG().Items().Count(), 0) << "the drawing was loaded";
    }
}

TEST(LibraryClasses, NamesAndUnitsAreThoseOfThePalette)
{
    std::set<std::string> Names;
    for (const TLibraryClass& Class : LibraryClasses()) {
        // insert reports false in second when the name is in the set already, which exposes a
        // duplicate entry.
        EXPECT_TRUE(Names.insert(std::string(Class.ClassName)).second) << Class.ClassName << " twice";
        EXPECT_EQ(Class.ClassName.substr(0, 3), "TZV");
        EXPECT_FALSE(Class.UnitName.empty());
    }
    // The order of the list matters at its head: TZVSVGControl has to stay first.
    EXPECT_EQ(LibraryClasses().front().ClassName, "TZVSVGControl");
}

} // namespace
