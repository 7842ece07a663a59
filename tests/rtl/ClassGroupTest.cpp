// Class groups: two frameworks' classes of the same names registered side by side, and form
// text reading the ones of the group it is read for.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Two frameworks, each with a control base and a form of the same name.
class TNorthControl : public Rtl::TComponent {};
class TNorthForm : public TNorthControl {};
class TNorthWidget : public Rtl::TComponent {};
class TSouthControl : public Rtl::TComponent {};
class TSouthForm : public TSouthControl {};
class TSharedThing : public Rtl::TComponent {};

std::string ClassOfRead(const std::string& ClassName)
{
    std::unique_ptr<Rtl::TComponent> Made(Rtl::ReadComponentText("object Made: " + ClassName + "\nend\n", nullptr));
    return typeid(*Made).name();
}

TEST(ClassGroups, KeepTwoFrameworksClassesOfOneNameApartAndShowTheActiveOnes)
{
    // Registered before its group started: the group takes it along.
    Rtl::RegisterClass<TNorthForm>("TGroupForm");
    Rtl::StartClassGroup<TNorthControl>();
    Rtl::StartClassGroup<TSouthControl>();
    Rtl::StartClassGroup<TSouthControl>();
    Rtl::RegisterClass<TSouthForm>("TGroupForm");
    Rtl::RegisterClass<TSharedThing>("TSharedThing");
    EXPECT_THROW(Rtl::RegisterClass<TSouthControl>("TGROUPFORM"), Rtl::Exception) << "one name per group";

    // Nothing activated: the first group started answers.
    EXPECT_EQ(ClassOfRead("TGroupForm"), typeid(TNorthForm).name());
    Rtl::ActivateClassGroup<TSouthControl>();
    EXPECT_EQ(ClassOfRead("TGroupForm"), typeid(TSouthForm).name());
    EXPECT_EQ(ClassOfRead("TSharedThing"), typeid(TSharedThing).name()) << "classes of no group are seen by all";
    Rtl::ActivateClassGroup<TNorthControl>();
    EXPECT_EQ(ClassOfRead("TGroupForm"), typeid(TNorthForm).name());
    EXPECT_EQ(Rtl::FindClassOf(typeid(TSouthForm))->Name, "TGroupForm") << "by type every group is found";
    EXPECT_EQ(Rtl::ClassGroupOf(*Rtl::FindClassOf(typeid(TSouthForm))), std::type_index(typeid(TSouthControl)));
    EXPECT_FALSE(Rtl::ClassGroupOf(*Rtl::FindClassOf(typeid(TSharedThing))));

    // A class outside the anchor's family joins the group when grouped with it.
    Rtl::GroupDescendentsWith<TNorthWidget, TNorthControl>();
    Rtl::RegisterClass<TNorthWidget>("TNorthWidget");
    Rtl::ActivateClassGroup<TSouthControl>();
    EXPECT_EQ(Rtl::FindClass("TNorthWidget"), nullptr);
    Rtl::ActivateClassGroup<TNorthControl>();
    EXPECT_NE(Rtl::FindClass("TNorthWidget"), nullptr);

    EXPECT_THROW(Rtl::ActivateClassGroup<TSharedThing>(), Rtl::Exception) << "no group was started for it";
    EXPECT_THROW((Rtl::GroupDescendentsWith<TSharedThing, TSharedThing>()), Rtl::Exception);
}

} // namespace
