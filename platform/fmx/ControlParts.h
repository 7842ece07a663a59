#pragma once
// The sub-objects an FMX control owns and publishes: points (its position, its rotation
// centre, its scale) and bounds (its margins, padding and touch area). Nothing here lays out,
// rotates or scales: the values are kept and streamed, and a change is announced.

#include "platform/rtl/System.h"

namespace Fmx {

class TPosition : public Rtl::TPersistent {
public:
    float X() const { return FX; }
    void SetX(float Value);
    float Y() const { return FY; }
    void SetY(float Value);
    void SetPoint(float X, float Y);

    void Assign(const Rtl::TPersistent& Source) override;
    // X and Y, always stored: the place of a control.
    const Rtl::TPropertyTable* PublishedProperties() const override;

    Rtl::TNotifyEvent OnChange;

protected:
    explicit TPosition(float Default) : FX(Default), FY(Default) {}

private:
    friend class TControl;
    TPosition() = default;
    void Changed();
    float FX = 0;
    float FY = 0;
};

// Where a control turns about, as fractions of its size: the centre by default.
class TRotationCenter : public TPosition {
public:
    TRotationCenter() : TPosition(0.5f) {}
    const Rtl::TPropertyTable* PublishedProperties() const override;
};

// A control's scale along X and Y: 1 by default.
class TScale : public TPosition {
public:
    TScale() : TPosition(1) {}
    const Rtl::TPropertyTable* PublishedProperties() const override;
};

class TBounds : public Rtl::TPersistent {
public:
    float Left() const { return FLeft; }
    void SetLeft(float Value) { FLeft = Value; }
    float Top() const { return FTop; }
    void SetTop(float Value) { FTop = Value; }
    float Right() const { return FRight; }
    void SetRight(float Value) { FRight = Value; }
    float Bottom() const { return FBottom; }
    void SetBottom(float Value) { FBottom = Value; }

    void Assign(const Rtl::TPersistent& Source) override;
    // Left, Top, Right and Bottom, each stored when not 0.
    const Rtl::TPropertyTable* PublishedProperties() const override;

private:
    float FLeft = 0;
    float FTop = 0;
    float FRight = 0;
    float FBottom = 0;
};

} // namespace Fmx
