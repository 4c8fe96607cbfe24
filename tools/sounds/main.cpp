// Synthesises the game's sounds into a folder. The build runs it.

#include <exception>
#include <filesystem>
#include <iostream>

#include "Effects.h"
#include "Music.h"

// Takes one folder, creates it if needed and saves each effect under its own name, then the music.
// The first exception prints its message and ends the run with code 1, leaving files already
// written in place.
int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("usage: solvary-sounds FOLDER");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    for (const auto& [name, track] : solvary::sounds::composeEffects()) track.save(folder / (name + ".wav"));
    solvary::sounds::composeMusic().save(folder / "music.wav");
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
