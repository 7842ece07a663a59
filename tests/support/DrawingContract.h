#pragma once
// The ids a drawing's code relies on, each with the kind of element the code looks it up as,
// for the contract tests of the shipped drawings.

#include "platform/svg/SVGDocument.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace ZV::Dravik::Testing {

enum class TElementKind { Graphic, Group, Rectangle, Text, Path, Gradient };

struct TContractId {
    std::string_view Id;
    TElementKind Kind;
};

// Whether the id names an element of that kind; an element of another kind raises
// EInvalidCast, as the code's own lookups do.
inline bool HasKind(const Svg::TSVGIdTable& Table, std::string_view Id, TElementKind Kind)
{
    switch (Kind) {
    case TElementKind::Graphic: {
        Svg::TSVGGraphicElement* Found = nullptr;
        return Table.TryGetValue(Id, Found);
    }
    case TElementKind::Group: {
        Svg::TSVGGroup* Found = nullptr;
        return Table.TryGetValue(Id, Found);
    }
    case TElementKind::Rectangle: {
        Svg::TSVGRectangle* Found = nullptr;
        return Table.TryGetValue(Id, Found);
    }
    case TElementKind::Text: {
        Svg::TSVGCustomText* Found = nullptr;
        return Table.TryGetValue(Id, Found);
    }
    case TElementKind::Path: {
        Svg::TSVGPath* Found = nullptr;
        return Table.TryGetValue(Id, Found);
    }
    case TElementKind::Gradient: {
        Svg::TSVGCustomGradient* Found = nullptr;
        return Table.TryGetValue(Id, Found);
    }
    }
    return false;
}

// Every id is there with its kind; a failure names the id.
inline void ExpectContractIds(const Svg::TSVGIdTable& Table, std::span<const TContractId> Ids)
{
    for (const TContractId& C : Ids) {
        SCOPED_TRACE(std::string(C.Id));
        bool Found = false;
        EXPECT_NO_THROW(Found = HasKind(Table, C.Id, C.Kind)) << "another kind than the code expects";
        EXPECT_TRUE(Found) << "missing";
    }
}

} // namespace ZV::Dravik::Testing
