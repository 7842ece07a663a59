/*
 * Reads form text into a form of the flavour being compiled and shows it through the
 * flavour-neutral TGalleryForm. ReadFlavourForm creates the wrapper and has it read the text;
 * size, colour and controls are then taken from the live form at each call. The unnamed namespace
 * gives each including source its own copy, so both flavours can be linked into one program under
 * the same names.
 */
#pragma once
// A gallery form of the flavour the including source is compiled for, written once for both.

#include "examples/gallery/GalleryForm.h"
#include "framework/ZV.Dravik.Instruments.h"
#include "instruments/ZV.Dravik.Classes.h"
#include "platform/rtl/FormStream.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/TypInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZV::Dravik::Gallery {

namespace {

// A control without a property table gives an empty map. The kind is checked first because
// std::get throws when the value holds another type.
std::map<std::string, uint32_t> ColorsOf(TFrameworkControl& Control)
{
    std::map<std::string, uint32_t> Colors;
    if (const Rtl::TPropertyTable* Table = Control.PublishedProperties())
        for (const Rtl::TPropertyInfo& Info : *Table)
            if (Info.Kind() == Rtl::TTypeKind::Color)
                Colors[Info.Name()] = std::get<uint32_t>(Info.Get(Control));
    return Colors;
}

Gfx::TRect BoundsOf(const TFrameworkControl& Control)
{
#if ZV_FMX
    // Position and size are rounded separately, so the right edge is not the rounded sum: left
    // 10.4 and width 20.4 give 10 + 20 = 30, though the exact edge is 30.8.
    const auto Whole = [](float V) { return Rtl::RoundToInt32(V); };
    const int32_t Left = Whole(Control.Position().X()), Top = Whole(Control.Position().Y());
    return Gfx::TRect{Left, Top, Left + Whole(Control.Width()), Top + Whole(Control.Height())};
#else
    return Control.BoundsRect();
#endif
}

class TFlavourGalleryForm : public TGalleryForm {
public:
    TFlavourGalleryForm() : FForm(Rtl::New<TFrameworkForm>(nullptr)) {}

    void Read(const std::string& Text)
    {
        // Form text names the classes of this flavour, not the other's of the same names.
        Rtl::ActivateClassGroup<TFrameworkControl>();
        Rtl::ReadComponentText(Text, *FForm);
    }

    int32_t Width() const override { return Rtl::RoundToInt32(FForm->Width()); }
    int32_t Height() const override { return Rtl::RoundToInt32(FForm->Height()); }
    uint32_t Color() const override { return FForm->Color(); }
    // Builds a fresh snapshot in the form's own control order. A control whose class is not
    // registered is still listed, with an empty class name.
    std::vector<TGalleryControl> Controls() const override
    {
        std::vector<TGalleryControl> Result;
        for (int32_t I = 0; I < FForm->ControlCount(); ++I) {
            TFrameworkControl& Control = *FForm->Controls(I);
            const Rtl::TComponentClass* Class = Rtl::FindClassOf(typeid(Control));
            Result.push_back({Control.Name(), Class ? Class->Name : std::string(), BoundsOf(Control), ColorsOf(Control)});
        }
        return Result;
    }
    void SaveToPNG(const std::string& FileName) override { FForm->SaveToPNG(FileName); }

private:
    std::unique_ptr<TFrameworkForm> FForm;
};

// When reading throws, the half-filled form is destroyed with the local pointer and the caller
// receives only the exception.
std::unique_ptr<TGalleryForm> ReadFlavourForm(const std::string& Text)
{
    auto Form = std::make_unique<TFlavourGalleryForm>();
    Form->Read(Text);
    return Form;
}

} // namespace

} // namespace ZV::Dravik::Gallery
