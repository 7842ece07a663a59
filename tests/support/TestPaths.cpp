/*
 * Builds paths below folders that the build sets through macros, and holds what the tests need to
 * know about single corpus files. The two lookups go by file name and fall back to defaults, both
 * references and 200 by 200, so a new corpus file needs an entry here when it departs from those.
 * A renamed file silently loses its entry.
 */
#include "tests/support/TestPaths.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace ZV::Dravik::Testing {

std::string JoinPath(const std::string& Folder, const std::string& Name)
{
    // An absolute Name replaces Folder altogether: "/a" with "b" gives "/a/b", but with "/b" it
    // gives "/b".
    return (std::filesystem::path(Folder) / Name).string();
}

std::string ReadFileBytes(const std::string& Path)
{
    // Opening at the end lets tellg give the size, after which the position goes back to the
    // start. Binary mode keeps line ends as they are.
    std::ifstream File(Path, std::ios::binary | std::ios::ate);
    if (!File)
        throw Rtl::Exception("cannot open " + Path);
    std::string Bytes(static_cast<size_t>(File.tellg()), '\0');
    File.seekg(0);
    File.read(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    return Bytes;
}

std::string CorpusDir()
{
    return ZV_SVG_CORPUS_DIR;
}

std::string CorpusFile(const std::string& Name)
{
    return JoinPath(CorpusDir(), Name);
}

std::vector<std::string> CorpusFiles()
{
    std::vector<std::string> Names;
    // The iterator has no fixed order, hence the sort below, and does not enter subfolders. The
    // extension must be in lower case.
    for (const auto& Entry : std::filesystem::directory_iterator(CorpusDir()))
        if (Entry.is_regular_file() && Entry.path().extension() == ".svg")
            Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

TCorpusReferences CorpusReferences(const std::string& Name)
{
    // Searching backwards from position 0 can match just at the start, so this asks whether Name
    // begins with "textpath-".
    if (Name.rfind("textpath-", 0) == 0 || Name == "gauge-composite.svg" || Name == "text-layout-positions.svg" ||
        Name == "structure-symbol.svg")
        return TCorpusReferences::ResvgOnly;
    if (Name == "text-spaces.svg" || Name == "structure-namespaces.svg" || Name == "radial-gradient-fr.svg")
        return TCorpusReferences::RsvgOnly;
    return TCorpusReferences::Both;
}

TPixelSize CorpusPixelSize(const std::string& Name)
{
    // These are not square, which also keeps them out of the tests that need resvg's uniform
    // scaling.
    if (Name == "viewbox-none.svg" || Name == "viewbox-xmidymid.svg")
        return {300, 150};
    if (Name == "units-mm.svg")
        return {189, 189};
    return {};
}

std::string OutputDir()
{
    return ZV_TEST_OUTPUT_DIR;
}

std::string OutputFile(const std::string& Name)
{
    return JoinPath(OutputDir(), Name);
}

} // namespace ZV::Dravik::Testing
