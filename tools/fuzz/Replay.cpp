// Without libFuzzer: replays the inputs in the files and folders named, or writes the seeds into a folder.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "fuzz/FuzzGame.h"

namespace fs = std::filesystem;
using namespace solvary::fuzz;

namespace {

// Reads in binary mode, so that the input reaches the game byte for byte.
std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int writeSeeds(FuzzGame& game, const fs::path& folder) {
    fs::create_directories(folder);
    int number = 0;
    for (const std::string& seed : seeds(game)) {
        // Numbering starts at seed-1, so number ends as the count of seeds. The unnamed stream
        // closes its file at the end of the statement.
        std::ofstream(folder / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
    }
    std::cout << number << " seeds in " << folder.string() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Checked before the game is made, so a wrong call costs no start.
    if (arguments.empty()) {
        std::cerr << "usage: " << argv[0] << " FILE_OR_FOLDER... | --seeds FOLDER\n";
        return 2;
    }
    FuzzGame game;
    // Only exactly two arguments, with the option first, write seeds; otherwise each argument is
    // taken as a path to replay.
    if (arguments.size() == 2 && arguments[0] == "--seeds") return writeSeeds(game, arguments[1]);

    std::vector<fs::path> inputs;
    for (const fs::path named : arguments) {
        if (!fs::is_directory(named)) {
            inputs.push_back(named);
            continue;
        }
        // Goes down into subfolders and keeps regular files only.
        for (const auto& entry : fs::recursive_directory_iterator(named))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    // Directory order is unspecified, and one game reads all the inputs in turn, so what an input
    // leaves behind can affect the next. Sorting gives the same order for the same paths; a file
    // named twice is replayed twice.
    std::ranges::sort(inputs);
    for (const fs::path& input : inputs) {
        const std::string bytes = contents(input);
        readInput(game, bytes);
    }
    std::cout << "replayed " << inputs.size() << " inputs\n";
    return 0;
}
