/*
 * Checks the in-memory stream, in which reads and writes share one position and each moves it
 * forward. AsString and Size look at the whole contents wherever the position is, while Read and
 * ReadToEnd start from it. The position stays between 0 and the size.
 */
#include "platform/rtl/Streams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(MemoryStream, WritesOverwriteFromThePositionAndExtendAtTheEnd)
{
    Rtl::TMemoryStream Stream;
    EXPECT_EQ(Stream.Write("abcdef", 6), 6u);
    EXPECT_EQ(Stream.Position(), 6u);
    Stream.SetPosition(2);
    // Writing 5 bytes at position 2 replaces the 4 bytes \"cdef\" and adds one, so the size grows
    // from 6 to 7.
    EXPECT_EQ(Stream.Write("XYZWV", 5), 5u);
    EXPECT_EQ(Stream.AsString(), "abXYZWV");
    EXPECT_EQ(Stream.Size(), 7u);
    EXPECT_EQ(Stream.Position(), 7u);
    Stream.SetPosition(0);
    // An empty write at the start must not cut off what follows.
    EXPECT_EQ(Stream.Write("", 0), 0u);
    EXPECT_EQ(Stream.AsString(), "abXYZWV");
}

TEST(MemoryStream, HoldsNulBytesAndReadsFromThePosition)
{
    // The s suffix keeps all 6 characters; a plain literal would end at the first NUL when made
    // into a string.
    const std::string Bytes = "a\0b\0\0c"s;
    Rtl::TMemoryStream Stream(Bytes);
    EXPECT_EQ(Stream.Size(), 6u);
    EXPECT_EQ(Stream.Position(), 0u);
    char Buffer[4] = {};
    EXPECT_EQ(Stream.Read(Buffer, 2), 2u);
    EXPECT_EQ(std::string(Buffer, 2), "a\0"s);
    EXPECT_EQ(Stream.ReadToEnd(), "b\0\0c"s);
    EXPECT_EQ(Stream.ReadToEnd(), "");
    EXPECT_EQ(Stream.AsString(), Bytes);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Stream.Data()), Stream.Size()), Bytes);
}

TEST(MemoryStream, PositionsBeyondTheEndAreTheEnd)
{
    Rtl::TMemoryStream Stream("abc");
    // Position 10 becomes 3, so the later write appends directly without a gap.
    Stream.SetPosition(10);
    EXPECT_EQ(Stream.Position(), 3u);
    char Byte = 'x';
    EXPECT_EQ(Stream.Read(&Byte, 1), 0u);
    EXPECT_EQ(Byte, 'x');
    EXPECT_EQ(Stream.Write("d", 1), 1u);
    EXPECT_EQ(Stream.AsString(), "abcd");
}

TEST(MemoryStream, ClearEmptiesItForReuse)
{
    Rtl::TMemoryStream Stream("abc");
    // A position other than 0 shows that Clear resets it along with the bytes.
    Stream.SetPosition(2);
    Stream.Clear();
    EXPECT_EQ(Stream.Size(), 0u);
    EXPECT_EQ(Stream.Position(), 0u);
    EXPECT_EQ(Stream.AsString(), "");
    Stream.Write("z", 1);
    EXPECT_EQ(Stream.AsString(), "z");
}

TEST(MemoryStream, ReadsThroughTheBaseClassAsALoaderDoes)
{
    Rtl::TMemoryStream Memory("<svg/>");
    Memory.SetPosition(1);
    // From here on the calls use the base interface but share the position set on Memory, so
    // reading starts at byte 1.
    Rtl::TStream& Stream = Memory;
    EXPECT_EQ(Stream.Size(), 6u);
    EXPECT_EQ(Stream.ReadToEnd(), "svg/>");
    EXPECT_EQ(Stream.Position(), 6u);
}

} // namespace
