/*
 * Tests published property tables using the gauge from FormTestComponents.h. A property is looked
 * up by name, and its entry then reads, writes or judges whether to store a value on an object
 * passed in, so the entry holds no object itself. The tests follow a value through type and range
 * checks to the class's setter, then look at store decisions, and finally at the checks made while
 * a table is being built.
 */
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TypInfo.h"

#include "FormTestComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using FormTest::TTestGauge;

// Every test gets a fresh gauge with no owner, so the unique_ptr alone is responsible for deleting
// it.
class PublishedProperties : public ::testing::Test {
protected:
    void SetUp() override { Gauge.reset(Rtl::New<TTestGauge>(nullptr)); }

    const Rtl::TPropertyInfo& Property(const char* Name) const
    {
        const Rtl::TPropertyInfo* Info = Gauge->PublishedProperties()->Find(Name);
        EXPECT_NE(Info, nullptr) << Name;
        return *Info;
    }

    // Lists, in table order, the properties that would be written. Object properties such as Font
    // are left out because they have no value of their own, just a table of further properties.
    std::vector<std::string> StoredNames() const
    {
        std::vector<std::string> Names;
        for (const Rtl::TPropertyInfo& Info : *Gauge->PublishedProperties())
            if (Info.Kind() != Rtl::TTypeKind::Object && Info.ShouldStore(*Gauge))
                Names.push_back(Info.Name());
        return Names;
    }

    std::unique_ptr<TTestGauge> Gauge;
};

TEST_F(PublishedProperties, TheTableKeepsDeclarationOrderWithSharedGroupsInPlace)
{
    std::vector<std::string> Names;
    for (const Rtl::TPropertyInfo& Info : *Gauge->PublishedProperties())
        Names.push_back(Info.Name());
    EXPECT_EQ(Names, (std::vector<std::string>{"Caption", "Width", "Ratio", "Time", "Enabled", "Kind", "Parts",
                                               "Labels", "Color", "Font", "Min", "Max", "Value", "NeedlePath"}));
    // Lookup ignores case but returns the entry with its declared spelling; the next line shows
    // that part of a name does not match.
    EXPECT_EQ(Gauge->PublishedProperties()->Find("needlepath")->Name(), "NeedlePath");
    EXPECT_EQ(Gauge->PublishedProperties()->Find("Needle"), nullptr);
}

TEST_F(PublishedProperties, ValuesCrossTheTableGenericallyAndReachTheSetters)
{
    // The value must have the type that belongs to the property's kind: an enumeration travels as
    // int32_t, a set as a uint64_t mask and a colour as uint32_t.
    Property("Width").Set(*Gauge, int32_t{250});
    Property("Ratio").Set(*Gauge, 0.25f);
    Property("Kind").Set(*Gauge, int32_t{TTestGauge::ckNeedle});
    // Bits 1 and 3, that is gpHands and gpLabels.
    Property("Parts").Set(*Gauge, uint64_t{0b1010});
    Property("Labels").Set(*Gauge, Rtl::TStringListValue{"a", "b"});
    Property("Color").Set(*Gauge, 0x80FF0000u);
    EXPECT_EQ(Gauge->Width(), 250);
    EXPECT_EQ(Gauge->Ratio(), 0.25f);
    EXPECT_EQ(Gauge->Kind(), TTestGauge::ckNeedle);
    EXPECT_EQ(Gauge->Parts(), 0b1010u);
    EXPECT_EQ(Gauge->Labels(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(std::get<uint32_t>(Property("Color").Get(*Gauge)), 0x80FF0000u);
    EXPECT_EQ(std::get<int32_t>(Property("Kind").Get(*Gauge)), 2);

    // GetObject hands out the gauge's own font, not a copy, so the size set through the font's
    // table shows up in the gauge.
    Rtl::TPersistent* Font = Property("Font").GetObject(*Gauge);
    ASSERT_EQ(Font, &Gauge->Font());
    Font->PublishedProperties()->Find("Size")->Set(*Font, int32_t{14});
    EXPECT_EQ(Gauge->Font().Size(), 14);
}

TEST_F(PublishedProperties, ValuesThatDoNotFitAreRejectedBeforeTheSetter)
{
    EXPECT_THROW(Property("Width").Set(*Gauge, 1.5f), Rtl::EInvalidCast);
    EXPECT_THROW(Property("Color").Set(*Gauge, int32_t{-1}), Rtl::EInvalidCast);
    // Kind has three names, so 2 is the highest value. Parts has four, so bit 3 is the highest and
    // 1 << 4 is out of range.
    EXPECT_THROW(Property("Kind").Set(*Gauge, int32_t{3}), Rtl::EArgumentOutOfRange);
    EXPECT_THROW(Property("Kind").Set(*Gauge, int32_t{-1}), Rtl::EArgumentOutOfRange);
    EXPECT_THROW(Property("Parts").Set(*Gauge, uint64_t{1} << 4), Rtl::EArgumentOutOfRange);
    EXPECT_THROW(Property("Font").Get(*Gauge), Rtl::EInvalidCast);
    EXPECT_THROW(Property("Width").GetObject(*Gauge), Rtl::EInvalidCast);
    // The refused values must have left the old ones untouched.
    EXPECT_EQ(Gauge->Kind(), TTestGauge::ckRound);
    EXPECT_EQ(Gauge->Parts(), TTestGauge::PartsDefault);

    // The class's own checks still run.
    EXPECT_THROW(Property("Width").Set(*Gauge, int32_t{-5}), Rtl::EArgumentOutOfRange);
}

TEST_F(PublishedProperties, AnEntryAppliedToAnObjectOfAnotherClassIsAnInvalidCast)
{
    FormTest::TTestFont Font;
    // The entry is bound to TTestGauge and checks the object's class before using its accessors; a
    // font is a TPersistent but no gauge.
    EXPECT_THROW(Property("Width").Get(Font), Rtl::EInvalidCast);
    EXPECT_THROW(Property("Width").Set(Font, int32_t{1}), Rtl::EInvalidCast);
}

TEST_F(PublishedProperties, ANewComponentStoresOnlyWhatHasNoDefault)
{
    // Max has a stored test and no default; NeedlePath a stored test that says no.
    EXPECT_EQ(StoredNames(), std::vector<std::string>{});
    Gauge->SetWidth(101);
    Gauge->SetLabels({"0", "50"});
    Gauge->SetParts(0);
    // Parts was set last but is listed before Labels, since the result follows the table.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Width", "Parts", "Labels"}));
    // Storing depends on comparing with the default, not on whether a setter was called, so going
    // back to 100 drops Width from the list.
    Gauge->SetWidth(100);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Parts", "Labels"}));
}

TEST_F(PublishedProperties, AStoredTestCanFollowAnotherPropertyOrAMovingDefault)
{
    Gauge->SetNeedlePath("M 0 0 L 10 0");
    EXPECT_FALSE(Property("NeedlePath").ShouldStore(*Gauge));
    Gauge->SetKind(TTestGauge::ckNeedle);
    EXPECT_TRUE(Property("NeedlePath").ShouldStore(*Gauge));
    Gauge->SetNeedlePath(""); // no default: stored whenever the test allows
    EXPECT_TRUE(Property("NeedlePath").ShouldStore(*Gauge));

    EXPECT_FALSE(Property("Max").ShouldStore(*Gauge));
    // Max itself stays at 100; moving the default to 50 is enough to make it differ.
    Gauge->SetDefaultMax(50.0f);
    EXPECT_TRUE(Property("Max").ShouldStore(*Gauge));
}

TEST(PropertyTable, NamesAreCheckedWhenTheTableIsBuilt)
{
    using P = Rtl::TPublished<TTestGauge>;
    const auto Width = P::Integer("Width", &TTestGauge::Width, &TTestGauge::SetWidth);
    // Names that differ only in case collide, in keeping with the lookup that ignores case.
    EXPECT_THROW((Rtl::TPropertyTable{Width, P::Integer("WIDTH", &TTestGauge::Width, &TTestGauge::SetWidth)}),
                 Rtl::Exception);
    EXPECT_THROW(P::Integer("2Width", &TTestGauge::Width, &TTestGauge::SetWidth), Rtl::Exception);
    EXPECT_THROW(P::Enumeration("Kind", {}, &TTestGauge::Kind, &TTestGauge::SetKind), Rtl::Exception);
    EXPECT_THROW(P::Enumeration("Kind", {"ck Round"}, &TTestGauge::Kind, &TTestGauge::SetKind), Rtl::Exception);
    // The mask is a uint64_t, so 65 names cannot each have a bit.
    EXPECT_THROW(P::Set("Parts", std::vector<std::string>(65, "gp"), &TTestGauge::Parts, &TTestGauge::SetParts),
                 Rtl::Exception);
    // An integer property refuses a float as its default, even one with a whole value.
    EXPECT_THROW(Width.Default(1).SetDefault(1.0f), Rtl::EInvalidCast);
}

TEST(PropertyTable, AGroupDeclaredForABaseServesTheDerivedClass)
{
    // The Caption entry is bound to TTestControl, and its class check accepts the derived form.
    // "Gallery" differs from the empty default, so it is to be stored.
    FormTest::TTestForm Form;
    const Rtl::TPropertyInfo* Caption = Form.PublishedProperties()->Find("Caption");
    ASSERT_NE(Caption, nullptr);
    Caption->Set(Form, std::string("Gallery"));
    EXPECT_EQ(Form.Caption(), "Gallery");
    EXPECT_TRUE(Caption->ShouldStore(Form));
}

} // namespace
