/*
 * Compares resources embedded in the test program with the same files read from disk at run time.
 * RtlTestResources supplies the module and ReadDataFile the expected bytes, so edited data needs
 * no change here except where a test spells out a name, size or byte value. Lookups go either
 * through Find, which answers null on a miss, or through the TResourceStream constructor, which
 * throws EResNotFound.
 */
#include "platform/rtl/Resources.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>

// Embedded from data/resources by tests/rtl/CMakeLists.txt.
const Rtl::TResourceModule& RtlTestResources();

namespace {

// Takes the file name with its extension, unlike a resource lookup. Opening at the end makes tellg
// give the size, so the string is sized once; the seek back to 0 must come before the read. Binary
// mode keeps line ends and NULs as they are on disk.
std::string ReadDataFile(const std::string& Name)
{
    std::ifstream File(std::string(ZV_TEST_DATA_DIR) + "/resources/" + Name, std::ios::binary | std::ios::ate);
    EXPECT_TRUE(File.good()) << Name;
    std::string Bytes(static_cast<size_t>(File.tellg()), '\0');
    File.seekg(0);
    File.read(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    return Bytes;
}

TEST(Resources, EveryFileIsEmbeddedUnderItsBaseName)
{
    const Rtl::TResourceModule& Module = RtlTestResources();
    EXPECT_EQ(Module.Name(), "zv_rtl_tests");
    // A set makes the check independent of the order in which the module lists its entries.
    std::set<std::string> Names;
    for (const Rtl::TResourceEntry& Entry : Module.Entries())
        Names.emplace(Entry.Name);
    // Only the last extension goes: a dotted base name stays whole.
    EXPECT_EQ(Names, (std::set<std::string>{"AllBytes", "Empty", "Greeting.Notes", "SampleDrawing"}));
}

struct NamedFile {
    const char* ResourceName;
    const char* FileName;
};

TEST(Resources, FoundByNameInAnyLetterCaseWithTheFilesBytes)
{
    const NamedFile Cases[] = {
        {"SampleDrawing", "SampleDrawing.svg"},   {"sampledrawing", "SampleDrawing.svg"},
        {"SAMPLEDRAWING", "SampleDrawing.svg"},   {"sAmPlEdRaWiNg", "SampleDrawing.svg"},
        {"Greeting.Notes", "Greeting.Notes.txt"}, {"GREETING.notes", "Greeting.Notes.txt"},
    };
    for (const NamedFile& Case : Cases) {
        const Rtl::TResourceStream Stream(RtlTestResources(), Case.ResourceName);
        EXPECT_EQ(Stream.AsString(), ReadDataFile(Case.FileName)) << Case.ResourceName;
        // AsString gives the whole contents without moving the read position.
        EXPECT_EQ(Stream.Position(), 0u);
    }
}

TEST(Resources, MissingNameRaisesNamingTheResourceAndTheModule)
{
    // A name must match whole: with its extension, cut to a prefix, or empty, it is not found.
    for (const char* Name : {"NoSuchDrawing", "SampleDrawing.svg", "Sample", ""}) {
        try {
            const Rtl::TResourceStream Stream(RtlTestResources(), Name);
            // Reached only when the constructor did not throw, so a wrong hit cannot pass
            // unnoticed.
            ADD_FAILURE() << "found " << Name;
        } catch (const Rtl::EResNotFound& E) {
            const std::string Message = E.what();
            EXPECT_NE(Message.find("Resource " + std::string(Name) + " not found"), std::string::npos) << Message;
            EXPECT_NE(Message.find("zv_rtl_tests"), std::string::npos) << Message;
        }
    }
}

TEST(Resources, BinaryFileWithNulBytesIsEmbeddedExactly)
{
    const Rtl::TResourceStream Stream(RtlTestResources(), "AllBytes");
    const std::string Expected = ReadDataFile("AllBytes.bin");
    // ASSERT rather than EXPECT, because the indexing below would run past the end of a shorter
    // stream.
    ASSERT_EQ(Stream.Size(), 515u);
    EXPECT_EQ(Stream.AsString(), Expected);
    // The file starts with every byte value in ascending order, then three NULs.
    for (unsigned Value = 0; Value < 256; ++Value)
        ASSERT_EQ(Stream.Data()[Value], Value);
    EXPECT_EQ(Stream.Data()[256], 0u);
    EXPECT_EQ(Stream.Data()[258], 0u);
    // The NULs fill indexes 256 to 258, so 259 is the first byte after them.
    EXPECT_EQ(Stream.Data()[259], 255u);
}

TEST(Resources, EmptyFileGivesAnEmptyStream)
{
    // An empty file still counts as found: the constructor succeeds and the size is 0.
    Rtl::TResourceStream Stream(RtlTestResources(), "empty");
    EXPECT_EQ(Stream.Size(), 0u);
    EXPECT_EQ(Stream.AsString(), "");
    // The marker value shows that a read of 0 bytes leaves the caller's buffer alone.
    char Byte = 'x';
    EXPECT_EQ(Stream.Read(&Byte, 1), 0u);
    EXPECT_EQ(Byte, 'x');
}

TEST(Resources, StreamReadsInPiecesUpToTheEnd)
{
    Rtl::TResourceStream Stream(RtlTestResources(), "AllBytes");
    // The 515 bytes come out as 200 + 200 + 115, and then 0 once the end is reached.
    uint8_t Buffer[200] = {};
    EXPECT_EQ(Stream.Read(Buffer, 200), 200u);
    EXPECT_EQ(Buffer[199], 199u);
    EXPECT_EQ(Stream.Position(), 200u);
    EXPECT_EQ(Stream.Read(Buffer, 200), 200u);
    EXPECT_EQ(Buffer[0], 200u);
    EXPECT_EQ(Stream.Read(Buffer, 200), 115u);
    // Index 114 of the third piece is byte 400 + 114 = 514, the last in the file.
    EXPECT_EQ(Buffer[114], 0u);
    EXPECT_EQ(Stream.Read(Buffer, 200), 0u);
    EXPECT_EQ(Stream.Position(), Stream.Size());

    // Byte 256 is the first NUL, so ReadToEnd must carry NULs through rather than stop at one.
    Stream.SetPosition(256);
    EXPECT_EQ(Stream.ReadToEnd(), ReadDataFile("AllBytes.bin").substr(256));
}

TEST(Resources, EachModuleAnswersItsOwnResources)
{
    // The literal holds 6 characters and a terminating NUL; sizeof minus 1 leaves the NUL out of
    // the resource.
    static const char OtherBytes[] = "<svg/>";
    const Rtl::TResourceModule Other(
        "OtherLibrary", {{"SampleDrawing", reinterpret_cast<const uint8_t*>(OtherBytes), sizeof OtherBytes - 1}});

    EXPECT_EQ(Rtl::TResourceStream(Other, "sampledrawing").AsString(), "<svg/>");
    EXPECT_EQ(Rtl::TResourceStream(RtlTestResources(), "sampledrawing").AsString(),
              ReadDataFile("SampleDrawing.svg"));
    try {
        const Rtl::TResourceStream Stream(Other, "AllBytes");
        ADD_FAILURE() << "another module's resource was found";
    } catch (const Rtl::EResNotFound& E) {
        EXPECT_NE(std::string(E.what()).find("OtherLibrary"), std::string::npos) << E.what();
    }
}

TEST(Resources, FindAnswersNullForAnUnknownName)
{
    const Rtl::TResourceModule& Module = RtlTestResources();
    // Must stop the test on null, since the next line dereferences the result.
    ASSERT_NE(Module.Find("allbytes"), nullptr);
    EXPECT_EQ(Module.Find("allbytes")->Size, 515u);
    // One letter too few and one too many: neither name may match by a common prefix.
    EXPECT_EQ(Module.Find("AllByte"), nullptr);
    EXPECT_EQ(Module.Find("AllBytesX"), nullptr);
}

} // namespace
