// The GUI tests run in one process under Wine: DPI-aware like the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "app/forms/twips.h"

int main(int argc, char** argv) {
    ::SetProcessDPIAware();
    ::testing::InitGoogleTest(&argc, argv);
    // A run meant for another DPI is worthless if the system did not take it.
    if (const char* expected = std::getenv("VELMORA_EXPECTED_DPI"); expected && std::atoi(expected) != forms::ScreenDpi()) {
        std::fprintf(stderr, "The screen is at %d DPI, not the %s DPI this run is for.\n", forms::ScreenDpi(), expected);
        return 1;
    }
    return RUN_ALL_TESTS();
}
