#pragma once
// Where test data lies and where tests leave their output.

#include <string>
#include <vector>

namespace ZV::Dravik::Testing {

std::string JoinPath(const std::string& Folder, const std::string& Name);

// The bytes of a file; Rtl::Exception when it cannot be read.
std::string ReadFileBytes(const std::string& Path);

// The SVG reference corpus, one feature per file.
std::string CorpusDir();
std::string CorpusFile(const std::string& Name);
// File names (not paths) of every .svg in the corpus, sorted.
std::vector<std::string> CorpusFiles();

// Which reference renderers draw a corpus file as it is meant. rsvg leaves out text on a path,
// places no character by its own x, y, dx, dy or rotate values and does not clip a symbol to its
// viewport; resvg keeps a space that runs of nothing but spaces leave at the start of a text,
// lets xlink:href win over href and ignores fr.
enum class TCorpusReferences { Both, ResvgOnly, RsvgOnly };
TCorpusReferences CorpusReferences(const std::string& Name);

struct TPixelSize {
    int Width = 200;
    int Height = 200;
};
// The size a corpus file is rendered at; the corpus keeps to 200 by 200 where the feature allows.
TPixelSize CorpusPixelSize(const std::string& Name);

// The build's test-output folder; it exists.
std::string OutputDir();
std::string OutputFile(const std::string& Name);

#ifdef ZV_TEST_DATA_DIR
// A file in the data folder of the test suite that includes this header.
inline std::string DataFile(const std::string& Name)
{
    return JoinPath(ZV_TEST_DATA_DIR, Name);
}

inline std::string DataFileBytes(const std::string& Name)
{
    return ReadFileBytes(DataFile(Name));
}
#endif

} // namespace ZV::Dravik::Testing
