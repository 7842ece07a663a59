/*
 * Pins down the life of an Rtl component: the order of its construction, who frees it, which names
 * it may bear and how the class registry makes one by name. Rtl::New builds the object, runs
 * Create and then AfterConstruction, and enters it in the list of the owner it was given. The
 * tests then delete it, move it or let the owner go out of scope, and look at the lists and
 * counters. Helper classes log their steps or count their live instances.
 */
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exceptions.h"

#include "FormTestComponents.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

using FormTest::TFailingGauge;
using FormTest::TTestGauge;
using FormTest::TTestPanel;

// Records the order of construction steps, and which override a virtual call reached.
class TOrderBase : public Rtl::TComponent {
public:
    std::vector<std::string> Log;
    std::string Preset;

    void Create(Rtl::TComponent* AOwner) override
    {
        Rtl::TComponent::Create(AOwner);
        // Calls a virtual method on purpose. Create runs once the object is fully constructed, so
        // the derived override answers; from a constructor, the base version would.
        Log.push_back("Base.Create sees preset '" + Preset + "' and resource " + ResourceName());
    }
    void AfterConstruction() override { Log.push_back("AfterConstruction"); }

protected:
    virtual std::string ResourceName() const { return "none"; }
};

// Sets its preset before the inherited Create, which reads it, and its defaults after. Swapping
// the two would make the base log an empty preset.
class TOrderDerived : public TOrderBase {
public:
    void Create(Rtl::TComponent* AOwner) override
    {
        Preset = "Decoration";
        Log.push_back("Derived presets");
        TOrderBase::Create(AOwner);
        Log.push_back("Derived defaults");
    }

protected:
    std::string ResourceName() const override { return "GaugeSVG"; }
};

// Counts live instances, so that a leak or a double free shows without a sanitizer too.
class TCounted : public Rtl::TComponent {
public:
    // The count is shared by all tests in the process, so they compare it with a value taken at
    // their start and not with zero.
    static int& Alive()
    {
        static int Count = 0;
        return Count;
    }
    TCounted() { ++Alive(); }
    ~TCounted() override { --Alive(); }
};

// Fails in the last phase, when it already owns a child. Cleaning up therefore has to free two
// counted objects, not one.
class TThrowingAfterConstruction : public TCounted {
public:
    void Create(Rtl::TComponent* AOwner) override
    {
        TCounted::Create(AOwner);
        Rtl::New<TCounted>(this);
    }
    void AfterConstruction() override { throw Rtl::EConvertError("Initialisation failed"); }
};

TEST(ComponentConstruction, PresetsRunBeforeTheInheritedCreateAndAfterConstructionLast)
{
    std::unique_ptr<TOrderDerived> Component(Rtl::New<TOrderDerived>(nullptr));
    EXPECT_EQ(Component->Log, (std::vector<std::string>{"Derived presets",
                                                        "Base.Create sees preset 'Decoration' and resource GaugeSVG",
                                                        "Derived defaults", "AfterConstruction"}));
}

TEST(ComponentConstruction, AFailingCreateLeavesNothingAndTheOwnersListUnchanged)
{
    FormTest::RegisterTestComponents();
    Rtl::TComponent Owner;
    Rtl::New<TTestPanel>(&Owner)->SetName("Panel1");

    // Both ways of making a component are tried, by type and by registered name, since each has to
    // undo the failed one.
    EXPECT_THROW(Rtl::New<TFailingGauge>(&Owner), Rtl::EResNotFound);
    EXPECT_THROW(Rtl::CreateComponent("TFailingGauge", &Owner), Rtl::EResNotFound);
    // The sibling added beforehand shows that only the failed component left the list.
    ASSERT_EQ(Owner.ComponentCount(), 1);
    EXPECT_EQ(Owner.Components(0)->Name(), "Panel1");
}

TEST(ComponentConstruction, AFailingAfterConstructionFreesTheObjectAndWhatItOwns)
{
    Rtl::TComponent Owner;
    const int Before = TCounted::Alive();
    EXPECT_THROW(Rtl::New<TThrowingAfterConstruction>(&Owner), Rtl::EConvertError);
    EXPECT_EQ(TCounted::Alive(), Before);
    EXPECT_EQ(Owner.ComponentCount(), 0);
}

TEST(ComponentOwnership, AnOwnerFreesItsComponentsAndAFreedComponentLeavesItsOwner)
{
    const int Before = TCounted::Alive();
    {
        Rtl::TComponent Owner;
        auto* First = Rtl::New<TCounted>(&Owner);
        auto* Second = Rtl::New<TCounted>(&Owner);
        Rtl::New<TCounted>(First); // owned one level down
        EXPECT_EQ(TCounted::Alive(), Before + 3);

        // Frees First and the child it owns, so the count drops by two, from 3 to 1, and only
        // Second stays listed.
        delete First;
        EXPECT_EQ(TCounted::Alive(), Before + 1);
        ASSERT_EQ(Owner.ComponentCount(), 1);
        EXPECT_EQ(Owner.Components(0), Second);
        EXPECT_EQ(Second->Owner(), &Owner);
    }
    // The owner's destructor at the end of the block has freed Second.
    EXPECT_EQ(TCounted::Alive(), Before);
}

TEST(ComponentOwnership, InsertingMovesAComponentBetweenOwners)
{
    Rtl::TComponent A, B;
    auto* Child = Rtl::New<Rtl::TComponent>(&A);
    // A has to drop the child from its list here. Both owners are destroyed at the end of the
    // test, and a child listed in both would be freed twice.
    B.InsertComponent(Child);
    EXPECT_EQ(A.ComponentCount(), 0);
    EXPECT_EQ(B.ComponentCount(), 1);
    EXPECT_EQ(Child->Owner(), &B);
}

TEST(ComponentOwnership, ComponentsOutsideTheListIsAListError)
{
    Rtl::TComponent Owner;
    Rtl::New<Rtl::TComponent>(&Owner);
    EXPECT_NO_THROW(Owner.Components(0));
    EXPECT_THROW(Owner.Components(1), Rtl::EListError);
    EXPECT_THROW(Owner.Components(-1), Rtl::EListError);
}

TEST(ComponentNames, InvalidIdentifiersAreRejectedAndTheOldNameKept)
{
    Rtl::TComponent Component;
    Component.SetName("Gauge1");
    for (const char* Bad : {"1Gauge", "Gauge 1", "Gauge-1", "Gäuge", "."}) {
        SCOPED_TRACE(Bad);
        EXPECT_THROW(Component.SetName(Bad), Rtl::Exception);
        EXPECT_EQ(Component.Name(), "Gauge1");
    }
    Component.SetName("_gauge_2");
    EXPECT_EQ(Component.Name(), "_gauge_2");
    // The empty name is allowed although it is no identifier: it makes the component nameless.
    Component.SetName("");
    EXPECT_EQ(Component.Name(), "");
}

TEST(ComponentNames, NamesAreUniqueAmongTheOwnersComponentsRegardlessOfCase)
{
    Rtl::TComponent Owner, Other;
    auto* First = Rtl::New<Rtl::TComponent>(&Owner);
    auto* Second = Rtl::New<Rtl::TComponent>(&Owner);
    First->SetName("Gauge1");
    // Caught by hand rather than with EXPECT_THROW, because the message must contain the name as
    // it was requested.
    try {
        Second->SetName("GAUGE1");
        FAIL() << "a taken name was accepted";
    } catch (const Rtl::Exception& E) {
        EXPECT_NE(std::string(E.what()).find("GAUGE1"), std::string::npos) << E.what();
    }
    EXPECT_EQ(Second->Name(), "");
    First->SetName("gauge1"); // renaming itself is no clash
    EXPECT_EQ(Owner.FindComponent("GAUGE1"), First);
    EXPECT_EQ(Owner.FindComponent("Gauge2"), nullptr);
    // Second is still nameless here, and a search for the empty name must not return it.
    EXPECT_EQ(Owner.FindComponent(""), nullptr);

    // A named component cannot join an owner that has the name already.
    auto* Stranger = Rtl::New<Rtl::TComponent>(&Other);
    Stranger->SetName("Gauge1");
    EXPECT_THROW(Owner.InsertComponent(Stranger), Rtl::Exception);
    // The refused insertion must fail before the component leaves its old owner.
    EXPECT_EQ(Stranger->Owner(), &Other);
}

TEST(ComponentNames, ANameIsFreedWhenItsHolderIsRenamedMovedOrFreed)
{
    Rtl::TComponent Owner, Other;
    auto* First = Rtl::New<Rtl::TComponent>(&Owner);
    auto* Second = Rtl::New<Rtl::TComponent>(&Owner);
    First->SetName("Gauge1");
    First->SetName("Dial");
    EXPECT_EQ(Owner.FindComponent("gauge1"), nullptr);
    EXPECT_EQ(Owner.FindComponent("DIAL"), First);
    // Accepted only because First has given the name up; a stale index entry would make this
    // throw.
    Second->SetName("Gauge1");
    EXPECT_EQ(Owner.FindComponent("GAUGE1"), Second);

    Other.InsertComponent(Second);
    EXPECT_EQ(Owner.FindComponent("Gauge1"), nullptr);
    EXPECT_EQ(Other.FindComponent("gauge1"), Second);
    Second->SetName("Moved"); // renamed under its new owner, not the old one
    EXPECT_EQ(Other.FindComponent("Moved"), Second);
    EXPECT_EQ(Owner.FindComponent("Moved"), nullptr);

    First->SetName("");
    EXPECT_EQ(Owner.FindComponent("Dial"), nullptr);
    First->SetName("Dial");
    delete First;
    EXPECT_EQ(Owner.FindComponent("Dial"), nullptr);
    EXPECT_NO_THROW(Rtl::New<Rtl::TComponent>(&Owner)->SetName("Dial"));

    // First is deleted and Second has moved away, so index 0 is the component made just above.
    // Once removed it has no owner to free it, hence the unique_ptr.
    const std::unique_ptr<Rtl::TComponent> Removed(Owner.Components(0));
    Owner.RemoveComponent(Removed.get());
    EXPECT_EQ(Owner.FindComponent("Dial"), nullptr);
}

// Names mixing cases, digits and underscores, so that an index whose hash or order
// disagrees with its case-blind comparison misses some of them.
TEST(ComponentNames, ManySiblingsAreFoundByNameInAnyCase)
{
    Rtl::TComponent Owner;
    std::vector<std::string> Names;
    // Ten stems with 50 numbers each give 500 siblings, whose names stay distinct when case is
    // ignored.
    for (const char* Stem : {"a", "A_", "a_b", "Z", "z_", "_", "__", "ab", "aB_", "a1x"})
        for (int I = 0; I < 50; ++I)
            Names.push_back(Stem + std::to_string(I));
    for (const std::string& Name : Names)
        Rtl::New<Rtl::TComponent>(&Owner)->SetName(Name);
    for (const std::string& Name : Names) {
        std::string Flipped = Name;
        // Letters swap case while digits and underscores stay: "aB_7" is looked up as "Ab_7", and
        // the component found must still bear the original spelling.
        for (char& C : Flipped)
            C = std::isupper(static_cast<unsigned char>(C)) ? static_cast<char>(std::tolower(C))
                                                             : static_cast<char>(std::toupper(C));
        const Rtl::TComponent* Found = Owner.FindComponent(Flipped);
        ASSERT_NE(Found, nullptr) << Flipped;
        EXPECT_EQ(Found->Name(), Name);
    }
    // The numbers stop at 49, so this near miss must not be found.
    EXPECT_EQ(Owner.FindComponent("a_50"), nullptr);
}

TEST(ClassRegistry, FindsClassesByNameAndCreatesThemThroughBothPhases)
{
    FormTest::RegisterTestComponents();
    const Rtl::TComponentClass* Class = Rtl::FindClass("ttestgauge");
    ASSERT_NE(Class, nullptr);
    EXPECT_EQ(Class->Name, "TTestGauge");
    EXPECT_EQ(Rtl::FindClass("TUnknown"), nullptr);
    EXPECT_EQ(Rtl::FindClassOf(typeid(TTestGauge)), Class);

    Rtl::TComponent Owner;
    Rtl::TComponent* Made = Rtl::CreateComponent("TTestGauge", &Owner);
    // Asserted first, because the static_cast below relies on it.
    ASSERT_NE(dynamic_cast<TTestGauge*>(Made), nullptr);
    EXPECT_EQ(static_cast<TTestGauge*>(Made)->Width(), 100); // Create ran
    EXPECT_EQ(Made->Owner(), &Owner);
    EXPECT_THROW(Rtl::CreateComponent("TUnknown", &Owner), Rtl::Exception);
}

TEST(ClassRegistry, ANameOrClassCannotBeRegisteredTwiceForDifferentThings)
{
    FormTest::RegisterTestComponents();
    // Repeating the same pair of class and name is harmless, which lets several tests call
    // RegisterTestComponents. A taken name in other case, a second name for one class, and a name
    // that is no identifier are refused.
    EXPECT_NO_THROW(Rtl::RegisterClass<TTestGauge>("TTestGauge"));
    EXPECT_THROW(Rtl::RegisterClass<TTestPanel>("TTESTGAUGE"), Rtl::Exception);
    EXPECT_THROW(Rtl::RegisterClass<TTestGauge>("TOtherGauge"), Rtl::Exception);
    EXPECT_THROW(Rtl::RegisterClass<TCounted>("Not a name"), Rtl::Exception);
}

} // namespace
