/*
 * Owns the root of a drawing: loads it, works out its size and viewBox mapping, and passes changes
 * on to OnChange. A load empties the document, parses with reports silenced and then reports once.
 * The matrices lead from viewBox coordinates to the drawing's size and on to a target rectangle.
 * Elements register in FElements, which lets the destructor find those without a parent.
 */
#include "platform/svg/SVGDocument.h"

#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGParser.h"
#include "platform/svg/SVGValueParser.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Svg {

// The base gets null because FElements and the other members here are not constructed yet while it
// runs.
TSVGDocument::TSVGDocument() : TSVGGraphicElement(nullptr) { FDocument = this; }

TSVGDocument::~TSVGDocument()
{
    FQuiet = true;
    FreeChildren();
    // Collected first, since ElementDestroyed erases from FElements and would upset a loop over
    // it. Elements with a parent are left to that parent.
    std::vector<TSVGElement*> Orphans;
    for (TSVGElement* E : FElements)
        if (!E->Parent())
            Orphans.push_back(E);
    for (TSVGElement* E : Orphans)
        delete E;
    SetId("");
    // Cleared here because the base destructors run after this class's members are gone.
    FDocument = nullptr;
}

void TSVGDocument::LoadFromText(const std::string& Text) { LoadFromData(reinterpret_cast<const uint8_t*>(Text.data()), Text.size()); }

void TSVGDocument::LoadFromData(const uint8_t* Data, size_t Size)
{
    Reset();
    FQuiet = true;
    try {
        ParseSVG(*this, reinterpret_cast<const char*>(Data), Size);
    } catch (...) {
        // A failed parse leaves an empty document, not half a drawing. FQuiet is lifted before
        // Changed, or the report would be dropped.
        Reset();
        FQuiet = false;
        Changed();
        throw;
    }
    FQuiet = false;
    Changed();
}

void TSVGDocument::LoadFromStream(Rtl::TStream& Stream) { LoadFromText(Stream.ReadToEnd()); }

void TSVGDocument::Clear()
{
    Reset();
    Changed();
}

// Puts FQuiet back as it was, so it can run inside a silenced stretch without ending it.
void TSVGDocument::Reset()
{
    const bool WasQuiet = FQuiet;
    FQuiet = true;
    FreeChildren();
    SetId("");
    ResetGraphicValues();
    FWidth.reset();
    FHeight.reset();
    FViewBox.reset();
    FViewBoxAspectRatio = TSVGPreserveAspectRatio();
    FQuiet = WasQuiet;
}

// A percentage counts as missing: width="100%" with a viewBox 24 wide gives 24, and without a
// viewBox 0.
float TSVGDocument::GetWidth() const
{
    if (FWidth && FWidth->Unit() != TSVGUnit::Percent)
        return ClampCoordinate(FWidth->ToPixels(0));
    return FViewBox ? FViewBox->Width() : 0;
}

float TSVGDocument::GetHeight() const
{
    if (FHeight && FHeight->Unit() != TSVGUnit::Percent)
        return ClampCoordinate(FHeight->ToPixels(0));
    return FViewBox ? FViewBox->Height() : 0;
}

Gfx::TMatrix TSVGDocument::ViewBoxMatrix() const
{
    const float W = GetWidth(), H = GetHeight();
    // Written as !(W > 0) so that NaN is refused as well.
    if (!FViewBox || !(W > 0) || !(H > 0))
        return Gfx::ZVIdentityMatrix();
    return FViewBoxAspectRatio.FitMatrix(*FViewBox, Gfx::ZVRect(0, 0, W, H));
}

Gfx::TRectF TSVGDocument::GetBounds() const
{
    const Gfx::TRectF Viewport = Gfx::ZVRect(0, 0, GetWidth(), GetHeight());
    if (!FViewBox)
        return Viewport;
    if (Viewport.IsEmpty())
        return *FViewBox;
    // The viewport taken back to viewBox coordinates can exceed the viewBox: a 200 by 100 drawing
    // with viewBox 0 0 100 100, fitted whole and centred, spans x -50 to 150.
    return Gfx::ZVTransformRect(Viewport, Gfx::ZVMatrixInverse(ViewBoxMatrix()));
}

double TSVGDocument::PercentReference(TSVGAxis Axis) const
{
    const double W = FViewBox ? FViewBox->Width() : GetWidth();
    const double H = FViewBox ? FViewBox->Height() : GetHeight();
    switch (Axis) {
    case TSVGAxis::Horizontal: return W;
    case TSVGAxis::Vertical: return H;
    // For 60 by 80 this gives the root of 5000, about 70.7.
    case TSVGAxis::Diagonal: return std::sqrt((W * W + H * H) / 2);
    }
    return W;
}

Gfx::TMatrix TSVGDocument::FitToRect(const Gfx::TRectF& Rect) const
{
    const float W = GetWidth(), H = GetHeight();
    if (!(W > 0) || !(H > 0))
        return FAspectRatio.FitMatrix(GetBounds(), Rect);
    // FViewBoxAspectRatio governs the first step, FAspectRatio the second.
    return Gfx::ZVMatrixMultiply(ViewBoxMatrix(), FAspectRatio.FitMatrix(Gfx::ZVRect(0, 0, W, H), Rect));
}

Gfx::TMatrix TSVGDocument::DrawMatrix(const Gfx::TMatrix& FitMatrix, const Gfx::TRectF&) const { return FitMatrix; }

void TSVGDocument::SetOpacity(float Value)
{
    // NaN is caught first, as clamp would pass it through.
    const float Clamped = std::isnan(Value) ? 0.0f : std::clamp(Value, 0.0f, 1.0f);
    if (Clamped == FOpacity)
        return;
    FOpacity = Clamped;
    Changed();
}

void TSVGDocument::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    Changed();
}

bool TSVGDocument::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name == "width" || Name == "height") {
        const auto L = ParseLength(Value);
        // A negative or malformed size keeps the earlier value, yet the attribute counts as read.
        if (L && L->Value() >= 0)
            (Name == "width" ? FWidth : FHeight) = *L;
    } else if (Name == "viewBox") {
        if (const auto Box = ParseViewBox(Value))
            FViewBox = Box;
    } else if (Name == "preserveAspectRatio") {
        FViewBoxAspectRatio.Parse(Value);
    } else if (Name == "x" || Name == "y" || Name == "version" || Name == "baseProfile") {
        // The root viewport always starts at the origin.
    } else {
        return TSVGGraphicElement::ReadAttribute(Name, Value);
    }
    return true;
}

TSVGElement* TSVGDocument::NewInstance(TSVGDocument*) const
{
    throw Rtl::EInvalidCast("A document cannot be cloned; clone its elements");
}

void TSVGDocument::ElementCreated(TSVGElement* Element) { FElements.insert(Element); }

void TSVGDocument::ElementDestroyed(TSVGElement* Element) { FElements.erase(Element); }

void TSVGDocument::NotifyChanged()
{
    // Changes made while quiet are dropped, not kept for later, so code that sets FQuiet must
    // report afterwards itself.
    if (FQuiet)
        return;
    if (FUpdate.Change() && OnChange)
        OnChange(this);
}

void TSVGDocument::OpenUpdate() { FUpdate.Begin(); }

void TSVGDocument::CloseUpdate()
{
    if (FUpdate.End())
        NotifyChanged();
}

} // namespace Svg
