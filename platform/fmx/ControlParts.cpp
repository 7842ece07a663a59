/*
 * Keeps the points and bounds of a control and describes them to streaming. Every change to a
 * point ends in SetPoint, which stores both coordinates before Changed calls OnChange, so a
 * handler sees the finished pair. The point classes share that path and differ in the property
 * table they hand out. TBounds has no change event: its edges are simply stored.
 */
#include "platform/fmx/ControlParts.h"

#include "platform/rtl/TypInfo.h"

#include <optional>
#include <string>

namespace Fmx {

namespace {

using PP = Rtl::TPublished<TPosition>;

// Builds the X and Y entries for the three point classes. With no Default the entries carry none;
// otherwise both coordinates get the same one. The value should match what the class's constructor
// sets, because a coordinate left out of the text keeps its constructed value on reading.
Rtl::TPropertyTable PointTable(std::optional<float> Default)
{
    auto X = PP::Single("X", &TPosition::X, &TPosition::SetX);
    auto Y = PP::Single("Y", &TPosition::Y, &TPosition::SetY);
    if (!Default)
        return Rtl::TPropertyTable{X, Y};
    return Rtl::TPropertyTable{X.Default(*Default), Y.Default(*Default)};
}

} // namespace

void TPosition::SetX(float Value) { SetPoint(Value, FY); }
void TPosition::SetY(float Value) { SetPoint(FX, Value); }

void TPosition::SetPoint(float X, float Y)
{
    // Moving to the same place raises no event, which also stops a handler that sets the same
    // point again from recursing.
    if (X == FX && Y == FY)
        return;
    FX = X;
    FY = Y;
    Changed();
}

void TPosition::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TPosition::Assign(const Rtl::TPersistent& Source)
{
    // Any TPosition descendant is accepted, so a scale can be copied into a position. OnChange
    // itself is not copied.
    const auto* Other = dynamic_cast<const TPosition*>(&Source);
    if (!Other) {
        Rtl::TPersistent::Assign(Source);
        return;
    }
    SetPoint(Other->FX, Other->FY);
}

const Rtl::TPropertyTable* TPosition::PublishedProperties() const
{
    static const Rtl::TPropertyTable Table = PointTable(std::nullopt);
    return &Table;
}

const Rtl::TPropertyTable* TRotationCenter::PublishedProperties() const
{
    static const Rtl::TPropertyTable Table = PointTable(0.5f);
    return &Table;
}

const Rtl::TPropertyTable* TScale::PublishedProperties() const
{
    static const Rtl::TPropertyTable Table = PointTable(1.0f);
    return &Table;
}

void TBounds::Assign(const Rtl::TPersistent& Source)
{
    const auto* Other = dynamic_cast<const TBounds*>(&Source);
    if (!Other) {
        Rtl::TPersistent::Assign(Source);
        return;
    }
    FLeft = Other->FLeft;
    FTop = Other->FTop;
    FRight = Other->FRight;
    FBottom = Other->FBottom;
}

const Rtl::TPropertyTable* TBounds::PublishedProperties() const
{
    using P = Rtl::TPublished<TBounds>;
    static const Rtl::TPropertyTable Table{
        P::Single("Left", &TBounds::Left, &TBounds::SetLeft).Default(0.0f),
        P::Single("Top", &TBounds::Top, &TBounds::SetTop).Default(0.0f),
        P::Single("Right", &TBounds::Right, &TBounds::SetRight).Default(0.0f),
        P::Single("Bottom", &TBounds::Bottom, &TBounds::SetBottom).Default(0.0f),
    };
    return &Table;
}

} // namespace Fmx
