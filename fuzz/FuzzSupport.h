#pragma once
// What the fuzz targets share: a broken property stops the run, so that libFuzzer keeps the
// input that broke it; every target sees the classes the library registers.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ZV::Fuzz {

[[noreturn]] inline void Fail(const std::string& What)
{
    std::fprintf(stderr, "fuzz property broken: %s\n", What.c_str());
    std::fflush(stderr);
    std::abort();
}

// Registers, once, every class a stored form may name.
void RegisterLibraryClasses();

// A number taken from the input, the same each time the same input is run.
uint64_t InputHash(const uint8_t* Data, size_t Size);

} // namespace ZV::Fuzz
