#pragma once
// Checks of what instruments write into form text and read back from it.

#include "platform/rtl/FormStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace ZV::Dravik::Testing {

// A colour as form text writes it: its 32 bits as a signed integer.
inline std::string Colour(uint32_t Value) { return std::to_string(static_cast<int32_t>(Value)); }

// What an unchanged instrument of that size writes: its place, and in the FMX flavour its size,
// which has no default there.
inline std::string Unchanged(const std::string& ClassName, [[maybe_unused]] int Width, [[maybe_unused]] int Height)
{
#if ZV_FMX
    return "object " + ClassName + "\n  Height = " + std::to_string(Height) +
           "\n  Position.X = 0\n  Position.Y = 0\n  Width = " + std::to_string(Width) + "\nend\n";
#else
    return "object " + ClassName + "\n  Left = 0\n  Top = 0\nend\n";
#endif
}

// The lines stand in the text in this order.
inline void ExpectInOrder(const std::string& Text, std::initializer_list<std::string> Lines)
{
    size_t Previous = 0;
    for (const std::string& Line : Lines) {
        const size_t At = Text.find("\n  " + Line + "\n");
        ASSERT_NE(At, std::string::npos) << Line << " in\n" << Text;
        EXPECT_GT(At, Previous) << "in the published order: " << Line;
        Previous = At;
    }
}

template <class T>
std::unique_ptr<T> ReadBack(const std::string& Text)
{
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto* Typed = dynamic_cast<T*>(Read.get());
    EXPECT_NE(Typed, nullptr);
    if (Typed)
        Read.release();
    return std::unique_ptr<T>(Typed);
}

} // namespace ZV::Dravik::Testing
