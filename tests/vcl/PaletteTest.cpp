/*
 * Registers component classes on named palette pages and checks page order, class order, refusals
 * and clearing. The palette is shared by the whole process, so the fixture empties it before and
 * after each test.
 */
#include "platform/ide/Palette.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Palette : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Vcl::RegisterClasses(); }
    void SetUp() override { Ide::ClearPalette(); }
    void TearDown() override { Ide::ClearPalette(); }

    // Looked up anew for each test object, which is created after SetUpTestSuite has registered
    // the classes.
    const Rtl::TComponentClass* Form = Rtl::FindClassOf(typeid(Vcl::TForm));
    const Rtl::TComponentClass* Panel = Rtl::FindClassOf(typeid(Vcl::TPanel));
};

TEST_F(Palette, PagesAndTheirClassesKeepTheOrderOfRegistration)
{
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Panel, nullptr);
    Ide::RegisterComponents("Standard", {Panel});
    Ide::RegisterComponents("Additional", {});
    // Panel is already on this page and is passed over, so only Form is added; the page keeps its
    // first place.
    Ide::RegisterComponents("Standard", {Form, Panel});
    EXPECT_EQ(Ide::PalettePages(), (std::vector<std::string>{"Standard", "Additional"}));
    EXPECT_EQ(Ide::PaletteClasses("Standard"), (std::vector<const Rtl::TComponentClass*>{Panel, Form}));
    EXPECT_TRUE(Ide::PaletteClasses("Additional").empty());
    // An unknown page gives an empty list, not an exception.
    EXPECT_TRUE(Ide::PaletteClasses("Missing").empty());
}

TEST_F(Palette, FaultyRegistrationsRaiseAndChangeNothing)
{
    Ide::RegisterComponents("Standard", {Panel});
    EXPECT_THROW(Ide::RegisterComponents("", {Form}), Rtl::Exception);
    // The valid class comes before the null one, so a registration that stored classes as it went
    // would leave the page Other behind.
    EXPECT_THROW(Ide::RegisterComponents("Other", {Form, nullptr}), Rtl::Exception);
    // Panel is already on Standard, and a class may not be on two pages.
    EXPECT_THROW(Ide::RegisterComponents("Other", {Form, Panel}), Rtl::Exception);
    EXPECT_EQ(Ide::PalettePages(), (std::vector<std::string>{"Standard"}));
    EXPECT_EQ(Ide::PaletteClasses("Standard"), (std::vector<const Rtl::TComponentClass*>{Panel}));
}

TEST_F(Palette, ClearingEmptiesEveryPage)
{
    Ide::RegisterComponents("Standard", {Panel, Form});
    Ide::ClearPalette();
    EXPECT_TRUE(Ide::PalettePages().empty());
    EXPECT_TRUE(Ide::PaletteClasses("Standard").empty());
}

} // namespace
