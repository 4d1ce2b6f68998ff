#pragma once
// What the fuzz targets share with the replay of their committed corpus.

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The corpus file being replayed, named when a check fails.
inline const char* vstup = "(input from libFuzzer)";

// A broken promise ends the run at once, as a crash would: libFuzzer then
// keeps the input, and the replay test fails naming it.
inline void over(bool splneno, const char* co)
{
    if (splneno)
        return;
    std::fprintf(stderr, "%s: %s\n", vstup, co);
    std::abort();
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size);
