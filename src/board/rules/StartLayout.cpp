/*
 * Builds a new game's board by shuffling five consecutive exponents and laying them on the tiles
 * of one randomly drawn pattern.
 */
#include "board/rules/StartLayout.h"

#include <array>
#include <numeric>

#include "board/rules/Randomize.h"

namespace solvary {
namespace {

constexpr int blocksPerPattern = 5;
constexpr int patternCount = 10;
constexpr std::array<std::array<int, blocksPerPattern>, patternCount> patterns{{
    {23, 24, 25, 29, 30},
    {18, 19, 23, 24, 25},
    {13, 29, 30, 40, 41},
    {24, 29, 30, 34, 36},
    {18, 19, 23, 29, 30},
    {13, 18, 19, 24, 35},
    {22, 23, 24, 25, 26},
    {14, 19, 20, 28, 29},
    {12, 14, 18, 19, 24},
    {13, 23, 24, 25, 35},
}};

}  // namespace

TileValues startLayout(int tileCount, const ExponentWindow& window, Random& random) {
    std::vector<int> exponents(blocksPerPattern);
    std::iota(exponents.begin(), exponents.end(), window.winMin);
    exponents = Randomize(exponents, random);

    TileValues values(tileCount);
    auto next = exponents.begin();
    for (const int tile : patterns[random.range(0, patternCount)]) {
        // A pattern tile beyond the board is skipped without using up an exponent, so a board of
        // 36 tiles gets only three blocks from {13, 29, 30, 40, 41}.
        if (tile < tileCount) values[tile] = *next++;
    }
    return values;
}

}  // namespace solvary
