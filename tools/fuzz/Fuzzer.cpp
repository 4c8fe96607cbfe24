// The entry point that libFuzzer calls for every input.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static solvary::fuzz::FuzzGame game;
    solvary::fuzz::readInput(game, {reinterpret_cast<const char*>(data), size});
    return 0;
}
