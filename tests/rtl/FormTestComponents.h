/*
 * Gives the tests a small family of components: a font sub-object, a control that can parent
 * others, a form, a panel, and a gauge whose setters and store rules have visible effects. A class
 * exposes its state through PublishedProperties, a static table that binds names to getters,
 * setters and defaults, so generic code reaches the same setters as a direct call. The values an
 * object starts with have to match the table defaults, or an untouched object would count as
 * changed. RegisterTestComponents enters the component classes under their names and has to run
 * before anything looks them up that way.
 */
#pragma once
// Small components with one published property of every kind, for the property and form
// streaming tests.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TypInfo.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace FormTest {

// A sub-object with a table of its own, streamed as Font.Name and so on.
class TTestFont : public Rtl::TPersistent {
public:
    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value) { FName = Value; }
    int32_t Size() const { return FSize; }
    void SetSize(int32_t Value) { FSize = Value; }
    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t Value) { FColor = Value; }

    const Rtl::TPropertyTable* PublishedProperties() const override
    {
        using P = Rtl::TPublished<TTestFont>;
        // Built on the first call and shared by all fonts. The defaults repeat the field
        // initialisers below, so a change to one needs the same change in the other.
        static const Rtl::TPropertyTable Table{
            P::String("Name", &TTestFont::Name, &TTestFont::SetName).Default("Sans"),
            P::Integer("Size", &TTestFont::Size, &TTestFont::SetSize).Default(10),
            P::Color("Color", &TTestFont::Color, &TTestFont::SetColor).Default(0xFF000000u),
        };
        return &Table;
    }

private:
    std::string FName = "Sans";
    int32_t FSize = 10;
    uint32_t FColor = 0xFF000000;
};

// A control stand-in: the reader gives it a parent, and it writes the root's components
// whose parent it is nested inside itself.
class TTestControl : public Rtl::TComponent {
public:
    Rtl::TComponent* Parent() const { return FParent; }

    // Only records the link. The parent keeps no list of children; GetChildren finds them by
    // comparing this pointer.
    void SetParentComponent(Rtl::TComponent* Parent) override { FParent = Parent; }

    void GetChildren(const Rtl::TGetChildProc& Proc, Rtl::TComponent* Root) override
    {
        // Walks what Root owns, not what this control owns, because ownership and parentage are
        // separate links. Children come out in Root's component order, direct ones only, and
        // components that are not a TTestControl are passed over.
        for (int32_t I = 0; I < Root->ComponentCount(); ++I) {
            auto* Control = dynamic_cast<TTestControl*>(Root->Components(I));
            if (Control && Control->Parent() == this)
                Proc(Control);
        }
    }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }

    const Rtl::TPropertyTable* PublishedProperties() const override { return &CaptionGroup(); }

    // Shared by the tables of every control class.
    static const Rtl::TPropertyTable& CaptionGroup()
    {
        using P = Rtl::TPublished<TTestControl>;
        static const Rtl::TPropertyTable Group{
            P::String("Caption", &TTestControl::Caption, &TTestControl::SetCaption).Default(""),
        };
        return Group;
    }

private:
    Rtl::TComponent* FParent = nullptr;
    std::string FCaption;
};

class TTestForm : public TTestControl {};
class TTestPanel : public TTestControl {};

class TTestGauge : public TTestControl {
public:
    // The values run from 0 without gaps because they serve as indexes into KindNames: ckNeedle is
    // 2, the third name.
    enum TKind : int32_t { ckRound, ckSquare, ckNeedle };
    // These are bit positions, not masks. Their order has to match the names given to the Parts
    // entry in the table.
    enum TPart { gpFrame, gpHands, gpKnob, gpLabels };

    // Puts the gauge into the state the table calls default. Time, Min and Value are left to their
    // zero initialisers, which equal their table defaults too.
    void Create(Rtl::TComponent* AOwner) override
    {
        TTestControl::Create(AOwner);
        FWidth = 100;
        FRatio = 1.0f;
        FEnabled = true;
        FKind = ckRound;
        FParts = PartsDefault;
        FColor = 0xFFFFFFFF;
        // Both start at 100, so IsMaxStored answers false until one of them moves.
        FMax = FDefaultMax = 100.0f;
        FLabels = {"0", "50", "100"};
    }

    int32_t Width() const { return FWidth; }
    // Rejects what no control can have, as a real setter would.
    void SetWidth(int32_t Value)
    {
        // Throws before the assignment, so a refused width leaves the old one in place.
        if (Value < 0)
            throw Rtl::EArgumentOutOfRange("Width " + std::to_string(Value) + " is negative");
        FWidth = Value;
    }
    float Ratio() const { return FRatio; }
    void SetRatio(float Value) { FRatio = Value; }
    double Time() const { return FTime; }
    void SetTime(double Value) { FTime = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    TKind Kind() const { return FKind; }
    void SetKind(TKind Value) { FKind = Value; }
    uint64_t Parts() const { return FParts; }
    void SetParts(uint64_t Value) { FParts = Value; }
    const std::vector<std::string>& Labels() const { return FLabels; }
    void SetLabels(const std::vector<std::string>& Value) { FLabels = Value; }
    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t Value) { FColor = Value; }
    TTestFont& Font() { return FFont; }
    const TTestFont& Font() const { return FFont; }
    float Min() const { return FMin; }
    void SetMin(float Value) { FMin = Value; }
    float Max() const { return FMax; }
    void SetMax(float Value) { FMax = Value; }
    // Clamped to the range in force when it is set, so the order of setting shows.
    float Value() const { return FValue; }
    // With the range 0 to 100, setting 150 keeps 100, and raising Max to 200 afterwards does not
    // bring 150 back. Min and Max therefore stand before Value in the table. std::clamp requires
    // that FMin is not above FMax.
    void SetValue(float Value) { FValue = std::clamp(Value, FMin, FMax); }
    const std::string& NeedlePath() const { return FNeedlePath; }
    void SetNeedlePath(const std::string& Value) { FNeedlePath = Value; }

    float DefaultMax() const { return FDefaultMax; }
    void SetDefaultMax(float Value) { FDefaultMax = Value; }
    // Compares with a default that can itself change, which a fixed Default in the table could not
    // express.
    bool IsMaxStored() const { return FMax != FDefaultMax; }

    // Bits 0 and 1, so the value is 3.
    static constexpr uint64_t PartsDefault = (1u << gpFrame) | (1u << gpHands);
    static const std::vector<std::string>& KindNames()
    {
        static const std::vector<std::string> Names{"ckRound", "ckSquare", "ckNeedle"};
        return Names;
    }

    const Rtl::TPropertyTable* PublishedProperties() const override
    {
        using P = Rtl::TPublished<TTestGauge>;
        // The order here is the order of iteration. The inherited Caption group comes first, and
        // the entries that follow name TTestGauge's own accessors.
        static const Rtl::TPropertyTable Table{
            CaptionGroup(),
            P::Integer("Width", &TTestGauge::Width, &TTestGauge::SetWidth).Default(100),
            P::Single("Ratio", &TTestGauge::Ratio, &TTestGauge::SetRatio).Default(1.0f),
            P::Double("Time", &TTestGauge::Time, &TTestGauge::SetTime).Default(0.0),
            P::Boolean("Enabled", &TTestGauge::Enabled, &TTestGauge::SetEnabled).Default(true),
            P::Enumeration("Kind", KindNames(), &TTestGauge::Kind, &TTestGauge::SetKind).Default(ckRound),
            P::Set("Parts", {"gpFrame", "gpHands", "gpKnob", "gpLabels"}, &TTestGauge::Parts,
                   &TTestGauge::SetParts)
                .Default(PartsDefault),
            P::StringList("Labels", &TTestGauge::Labels, &TTestGauge::SetLabels)
                .Default({"0", "50", "100"}),
            P::Color("Color", &TTestGauge::Color, &TTestGauge::SetColor).Default(0xFFFFFFFFu),
            P::Object("Font", [](TTestGauge& G) -> Rtl::TPersistent& { return G.Font(); }),
            P::Single("Min", &TTestGauge::Min, &TTestGauge::SetMin).Default(0),
            P::Single("Max", &TTestGauge::Max, &TTestGauge::SetMax).StoredWhen(&TTestGauge::IsMaxStored),
            P::Single("Value", &TTestGauge::Value, &TTestGauge::SetValue).Default(0.0f),
            // Only a needle gauge has a path worth keeping.
            P::String("NeedlePath", &TTestGauge::NeedlePath, &TTestGauge::SetNeedlePath)
                .StoredWhen([](const TTestGauge& G) { return G.Kind() == ckNeedle; }),
        };
        return &Table;
    }

private:
    int32_t FWidth = 0;
    float FRatio = 0;
    double FTime = 0;
    bool FEnabled = false;
    TKind FKind = ckRound;
    uint64_t FParts = 0;
    std::vector<std::string> FLabels;
    uint32_t FColor = 0;
    TTestFont FFont;
    float FMin = 0;
    float FMax = 0;
    float FValue = 0;
    std::string FNeedlePath;
    float FDefaultMax = 0;
};

// Fails half-way through its construction, after it already made a component of its own.
class TFailingGauge : public TTestGauge {
public:
    // The base part is complete and the panel already has this gauge as its owner when the
    // exception leaves, so whoever handles it has both a half-made object and its owned component
    // to clean up.
    void Create(Rtl::TComponent* AOwner) override
    {
        TTestGauge::Create(AOwner);
        Rtl::New<TTestPanel>(this)->SetName("Inner");
        throw Rtl::EResNotFound("Resource FailingSVG not found");
    }
};

inline void RegisterTestComponents()
{
    Rtl::RegisterClass<TTestForm>("TTestForm");
    Rtl::RegisterClass<TTestPanel>("TTestPanel");
    Rtl::RegisterClass<TTestGauge>("TTestGauge");
    Rtl::RegisterClass<TFailingGauge>("TFailingGauge");
}

} // namespace FormTest
