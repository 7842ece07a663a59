#pragma once
// Runs a program with an argument vector, no shell in between, and collects what it prints.

#include <string>
#include <vector>

namespace ZV::Dravik::Testing {

struct TProcessResult {
    // The program's exit status; -1 when it could not start or did not exit normally.
    int ExitCode = -1;
    // Standard output and standard error together.
    std::string Output;
};

// Arguments[0] is looked up on PATH. Standard input reads as empty.
TProcessResult RunProcess(const std::vector<std::string>& Arguments);

} // namespace ZV::Dravik::Testing
