/*
 * Keeps a set of enumeration values in one 64-bit mask. Single values pass through Bit and whole
 * masks through FromMask, both of which reject what lies beyond Last, so the set operators can
 * combine two masks without checking again. Iteration works on its own copy of the mask and
 * removes the lowest bit at each step, so changing the set during a loop does not alter that loop.
 */
#pragma once
// Typed sets over an enumeration whose ordinals run from 0 to Last (at most 64 values). The
// bit mask (bit i = ordinal i) is the form streaming and storage use.

#include "platform/rtl/Exceptions.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <type_traits>

namespace Rtl {

template <class E, E Last>
class TSet {
    static_assert(std::is_enum_v<E>, "a set is taken over an enumeration");
    static constexpr int64_t Size = static_cast<int64_t>(Last) + 1;
    static_assert(Size >= 1 && Size <= 64, "a set holds 1 to 64 values");

public:
    // Shifting a 64-bit value by 64 is undefined, so a full-size set takes all ones directly. With
    // Last = 2, Size is 3 and the mask is 8 - 1 = 7.
    static constexpr uint64_t AllMask = Size == 64 ? ~uint64_t{0} : (uint64_t{1} << Size) - 1;

    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> Values)
    {
        for (E Value : Values)
            Include(Value);
    }

    // EArgumentOutOfRange when Mask has a bit beyond Last.
    static constexpr TSet FromMask(uint64_t Mask)
    {
        // In a constant expression the throw turns a bad mask into a compile error.
        if ((Mask & ~AllMask) != 0)
            throw EArgumentOutOfRange("Set mask " + std::to_string(Mask) + " has bits beyond the "
                                      + std::to_string(Size) + " values of its type");
        return Raw(Mask);
    }
    static constexpr TSet All() { return FromMask(AllMask); }

    constexpr uint64_t Mask() const { return FMask; }

    // A value whose ordinal lies outside 0 .. Last raises EArgumentOutOfRange.
    constexpr void Include(E Value) { FMask |= Bit(Value); }
    constexpr void Exclude(E Value) { FMask &= ~Bit(Value); }
    constexpr bool Contains(E Value) const { return (FMask & Bit(Value)) != 0; }
    constexpr bool Empty() const { return FMask == 0; }
    constexpr int Count() const { return __builtin_popcountll(FMask); }

    friend constexpr bool operator==(TSet A, TSet B) = default;
    friend constexpr TSet operator|(TSet A, TSet B) { return Raw(A.FMask | B.FMask); }
    friend constexpr TSet operator&(TSet A, TSet B) { return Raw(A.FMask & B.FMask); }
    // The complement also sets bits beyond Last, but A has none there, so the result stays in
    // range: 0b0111 - 0b0010 gives 0b0101.
    friend constexpr TSet operator-(TSet A, TSet B) { return Raw(A.FMask & ~B.FMask); }
    constexpr TSet& operator|=(TSet Other) { return *this = *this | Other; }
    constexpr TSet& operator&=(TSet Other) { return *this = *this & Other; }
    constexpr TSet& operator-=(TSet Other) { return *this = *this - Other; }

    // Walks the members in ascending order.
    class Iterator {
    public:
        using value_type = E;
        using difference_type = std::ptrdiff_t;

        constexpr Iterator() = default;
        constexpr explicit Iterator(uint64_t Rest) : FRest(Rest) {}
        // The number of trailing zeros is the ordinal of the lowest member left. The builtin is
        // undefined for 0, so end() must not be dereferenced.
        constexpr E operator*() const { return static_cast<E>(__builtin_ctzll(FRest)); }
        constexpr Iterator& operator++()
        {
            // Clears the lowest set bit: 0b1010 & 0b1001 leaves 0b1000, so ordinal 3 follows
            // ordinal 1. After the last member FRest is 0 and equals end().
            FRest &= FRest - 1;
            return *this;
        }
        constexpr Iterator operator++(int)
        {
            Iterator Before = *this;
            ++*this;
            return Before;
        }
        friend constexpr bool operator==(Iterator A, Iterator B) = default;

    private:
        uint64_t FRest = 0;
    };
    constexpr Iterator begin() const { return Iterator(FMask); }
    constexpr Iterator end() const { return Iterator(0); }

private:
    // Takes the mask unchecked; callers must pass no bit outside AllMask.
    static constexpr TSet Raw(uint64_t Mask)
    {
        TSet Result;
        Result.FMask = Mask;
        return Result;
    }

    static constexpr uint64_t Bit(E Value)
    {
        const auto Ordinal = static_cast<int64_t>(Value);
        // Must precede the shift, which is undefined for a negative count or one of 64 and more.
        if (Ordinal < 0 || Ordinal >= Size)
            throw EArgumentOutOfRange("Ordinal " + std::to_string(Ordinal) + " lies outside a set of "
                                      + std::to_string(Size) + " values");
        return uint64_t{1} << Ordinal;
    }

    uint64_t FMask = 0;
};

} // namespace Rtl
