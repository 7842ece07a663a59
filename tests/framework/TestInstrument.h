/*
 * Wraps the instrument base so that its overrides write text entries into one shared list, which a
 * test reads back after creating or changing an instrument. Overrides that keep the base behaviour
 * hand the call on, while the others end after the entry, so the list shows the base's own
 * sequencing. The drawing is read from the test program's resources under a fixed name. Flags on
 * the object make two of the workers throw, and derived classes change the preset decoration or
 * the id that is looked up.
 */
#pragma once
// A test-only instrument on a small drawing of the test program: it records the order of
// its overridable calls and opens the protected tools of the instrument base to the tests.

#include "framework/ZV.Dravik.Instruments.h"
#include "platform/rtl/Resources.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZV::Dravik::Testing {

// The drawings embedded into the test program.
const Rtl::TResourceModule& FrameworkTestResources();

// These two are handed to the decoration colour properties in PublishedProperties, so they have to
// agree with the colours of the fixture drawing.
inline constexpr TZVGPColor FixtureDecorationFill = 0xFF00FF00;
inline constexpr TZVGPColor FixtureDecorationStroke = 0xFF000080;

// An override that passes the call on to the base mostly records first, so its entry stands before
// those of the calls nested in it. Create is the exception and records last.
class TTestInstrument : public TZVSVGCustomInstrument {
public:
    // Every overridable call, in order, with what it was given.
    std::vector<std::string> Calls;
    // The dials' larger shapes for dcStar, dcModern and dcGlobe.
    bool UseDialShapes = false;
    // Workers that fail, to see what the wrappers do then.
    bool DesignFails = false;
    // Both failure flags are read after the call has been recorded, so a worker that throws still
    // leaves its entry in Calls.
    bool InitializationFails = false;

    // Compares whole entries. An entry with arguments, such as "Resize 120x72", is counted only
    // when the size is given too.
    int CountOf(const std::string& Call) const
    {
        return static_cast<int>(std::count(Calls.begin(), Calls.end(), Call));
    }

    // Looks the id up anew at each call and throws with the id in the message, so a wrong id ends
    // the test with a readable reason instead of a null dereference.
    Svg::TSVGCustomGradient& Gradient(const std::string& Id)
    {
        Svg::TSVGCustomGradient* Found = nullptr;
        if (!FSVG->IdTable().TryGetValue(Id, Found))
            throw std::logic_error("the fixture has no gradient " + Id);
        return *Found;
    }

    // T has to be the type the test expects, since it decides which overload or instance of
    // TryGetValue is asked.
    template <class T>
    T& Element(const std::string& Id)
    {
        T* Found = nullptr;
        if (!FSVG->IdTable().TryGetValue(Id, Found))
            throw std::logic_error("the fixture has no element " + Id);
        return *Found;
    }

    // Empties the document directly, without going through any method of the instrument, so it
    // leaves no entry in Calls itself.
    void ForgetDrawing() { FSVG->Clear(); }

    using TZVSVGCustomInstrument::ChangeGradientColor;
    using TZVSVGCustomInstrument::DoEnableGradient;
    using TZVSVGCustomInstrument::DoOnChange;
    using TZVSVGCustomInstrument::ElementLiesIn;
    using TZVSVGCustomInstrument::FormatStr;
    using TZVSVGCustomInstrument::FreeElements;
    using TZVSVGCustomInstrument::GetDecorationPath;
    using TZVSVGCustomInstrument::InitializeGauge;
    using TZVSVGCustomInstrument::IsDecorationPathStored;
    using TZVSVGCustomInstrument::IsFormatStrStored;
    using TZVSVGCustomInstrument::IsUpdating;
    using TZVSVGCustomInstrument::RestoreGradientColor;
    using TZVSVGCustomInstrument::SaveGradientColor;
    using TZVSVGCustomInstrument::InUpdateBracket;
    using TZVSVGCustomInstrument::SetActiveSVGElement;
    using TZVSVGCustomInstrument::SetDecorationPath;
    using TZVSVGCustomInstrument::SetFormatStr;
    using TZVSVGCustomInstrument::SetGradientColorProperty;
    using TZVSVGCustomInstrument::SetPaintReference;
    using TZVSVGCustomInstrument::UpdateDesign;
    using TZVSVGCustomInstrument::UpdateGradients;
    using TZVSVGCustomInstrument::UpdateLight;
    using TZVSVGCustomInstrument::UpdateParts;

    void Create(Rtl::TComponent* AOwner) override
    {
        // The id is set before the base's Create, so that it is in place for whatever runs in
        // there. Create is an ordinary virtual method and no constructor, so an override of
        // DecorationId in a derived class already counts.
        FDecorationID = DecorationId();
        TZVSVGCustomInstrument::Create(AOwner);
        Record("Created " + Size());
    }

    void AfterConstruction() override
    {
        Record("AfterConstruction");
        TZVSVGCustomInstrument::AfterConstruction();
    }

    const Rtl::TPropertyTable* PublishedProperties() const override
    {
        // Built once at the first call and shared by every instance, so the returned pointer stays
        // valid and nothing in the table may depend on a single instrument.
        static const Rtl::TPropertyTable Table{
            BufferedProperty(),
            DecorationProperty(),
            DecorationPathProperty(),
            DesignProperty(),
            DecorationFillColorProperty(FixtureDecorationFill),
            DecorationStrokeColorProperty(FixtureDecorationStroke),
            EnableGradientsProperty(),
            LightColorProperty(),
            FormatStrProperty(),
            StretchProperty(),
            QualityProperty(),
            FrameworkProperties(DefaultSide, DefaultSide),
        };
        return &Table;
    }

protected:
    virtual std::string DecorationId() const { return "Decoration"; }

    std::string GetSVGResourceName() override
    {
        Record("GetSVGResourceName");
        return "TestInstrumentSVG";
    }

    // Replaces the base's loading altogether: the name is looked up in the test program's module.
    // The stream is a local, so the document has to be read completely before this returns.
    void LoadSVGResource(const std::string& Name) override
    {
        Record("LoadSVGResource " + Name);
        Rtl::TResourceStream Stream(FrameworkTestResources(), Name);
        FSVG->LoadFromStream(Stream);
    }

    // The size and format at this point show whether the defaults came before or after.
    void LoadSVGProperties() override
    {
        Record("LoadSVGProperties " + Size() + " '" + FFormatStr + "'");
        TZVSVGCustomInstrument::LoadSVGProperties();
    }

    void Resize() override
    {
        Record("Resize " + Size());
        TZVSVGCustomInstrument::Resize();
    }

    void DoInitializeGauge() override
    {
        Record("DoInitializeGauge");
        if (InitializationFails)
            throw std::runtime_error("initialisation fails");
        TZVSVGCustomInstrument::DoInitializeGauge();
    }

    void UpdateDecoration() override
    {
        Record("UpdateDecoration");
        // The dial shapes get the first try, and the base's shapes follow only when
        // UpdateDialDecoration answers false. With the flag off it is not called at all.
        if (!UseDialShapes || !UpdateDialDecoration())
            TZVSVGCustomInstrument::UpdateDecoration();
    }

    // Records without calling the base, as do the other one-line workers below, so the drawing is
    // left as it was.
    void DoUpdateParts() override { Record("DoUpdateParts"); }

    void DoUpdateDesign() override
    {
        Record("DoUpdateDesign");
        if (DesignFails)
            throw std::runtime_error("design fails");
    }

    void DoEnableGradients(bool Enable) override { Record(Enable ? "DoEnableGradients on" : "DoEnableGradients off"); }
    void DoUpdateLight() override { Record("DoUpdateLight"); }
    void UpdateNumbers() override { Record("UpdateNumbers"); }

private:
    void Record(const std::string& Call) { Calls.push_back(Call); }
    // Whole numbers in both flavours, whose sizes are integers or Singles.
    std::string Size() const
    {
        // The cast drops the fraction, so 120.0 and 120 both read "120"; std::to_string on the
        // double itself would give "120.000000".
        const auto Whole = [](double Side) { return std::to_string(static_cast<int64_t>(Side)); };
        return Whole(Width()) + "x" + Whole(Height());
    }
};

// Presets the bolt, as the batteries do.
class TBoltInstrument : public TTestInstrument {
public:
    // The decoration is set after the inherited Create, so any entries it causes stand behind
    // "Created" in the list.
    void Create(Rtl::TComponent* AOwner) override
    {
        TTestInstrument::Create(AOwner);
        SetDecoration(TDecoration::dcBolt);
    }
};

// A drawing without the decoration id, as the thermometer's.
class TUndecoratedInstrument : public TTestInstrument {
protected:
    // The drawing stays the same as the base fixture's; only the id that Create stores in
    // FDecorationID differs.
    std::string DecorationId() const override { return "NoSuchDecoration"; }
};

// Ties the two classes to the names by which they can be asked for; TBoltInstrument is not
// registered here.
inline void RegisterTestInstruments()
{
    Rtl::RegisterClass<TTestInstrument>("TTestInstrument");
    Rtl::RegisterClass<TUndecoratedInstrument>("TUndecoratedInstrument");
}

} // namespace ZV::Dravik::Testing
