// Every build replays the committed corpus of a fuzz target once, so that an
// input that once broke something stays a regression case.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz.h"

// FRNDAL_SADA names the suite after the target, FRNDAL_KORPUS is its folder.
TEST(FRNDAL_SADA, EveryCommittedInputKeepsItsPromises)
{
    namespace fs = std::filesystem;
    int vstupu = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(FRNDAL_KORPUS)) {
        std::ifstream f(e.path(), std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const std::string jmeno = e.path().string();
        fuzz::vstup = jmeno.c_str();
        LLVMFuzzerTestOneInput(reinterpret_cast<const unsigned char*>(data.data()), data.size());
        ++vstupu;
    }
    EXPECT_GT(vstupu, 0);
}
