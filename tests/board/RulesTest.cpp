/*
 * Checks the board's rules as plain functions, without a running game. A board shape numbers the
 * tiles, and those numbers index the lists of exponents that the merge, layout, missile and lock
 * rules work on, with 0 for an empty tile. Where a rule draws at random, the seed is fixed so that
 * a failure repeats, and the checks look at values, counts or frequencies instead of exact picks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "board/rules/ComplexityManager.h"
#include "board/rules/DockRules.h"
#include "board/rules/LockRules.h"
#include "board/rules/MergeRules.h"
#include "board/rules/MissileTargets.h"
#include "board/rules/SavedGameRules.h"
#include "board/rules/StartLayout.h"

namespace solvary {
namespace {

using Tiles = std::vector<int>;

TEST(BoardShapes, NumberTheirTilesFromTheBottomLeft) {
    const struct {
        int rows, cols, tiles;
        Cell first, last;
    } cases[] = {{8, 11, 44, {0, 1}, {7, 10}}, {9, 13, 43, {0, 4}, {8, 8}}, {7, 13, 37, {0, 3}, {6, 9}}};
    for (const auto& c : cases) {
        const auto shape = BoardShape::chooseBoardShape(c.rows);
        EXPECT_TRUE(BoardShape::exists(c.rows, c.cols));
        EXPECT_FALSE(BoardShape::exists(c.cols, c.rows));
        ASSERT_EQ(shape.tileCount(), c.tiles);
        EXPECT_EQ(shape.cellOf(0), c.first);
        EXPECT_EQ(shape.cellOf(c.tiles - 1), c.last);
    }
    const auto normal = BoardShape::chooseBoardShape(8);
    // Tiles in a row are two columns apart, and rows start at column 1 and 0 by turns: row 0 holds
    // tiles 0 to 4 at columns 1 to 9, so column 2 has none.
    EXPECT_FALSE(normal.tileAt({0, 2}));
    EXPECT_EQ(normal.neighboursOf(0), (Tiles{1, 5, 6}));
    EXPECT_EQ(normal.neighboursOf(24), (Tiles{18, 19, 23, 25, 29, 30}));
}

TEST(MergeRules, AGroupIsFollowedDepthFirstAndNeverRoundTheEdge) {
    const auto shape = BoardShape::chooseBoardShape(8);
    TileValues values(44);
    for (const int tile : {4, 5, 6, 7, 11, 17, 30}) values[tile] = 3;
    values[0] = 4;
    // From 7 the search goes to 6, then 5, on to 11 and last to 17. Tile 0 touches 5 and 6 but
    // holds a 4, 30 touches none of them, and the start tile is left out of the result.
    EXPECT_EQ(getSameExpAdjacentBlocks(shape, values, 7), (Tiles{6, 5, 11, 17}));
    // Tiles 4 and 5 are consecutive numbers at opposite ends of rows 0 and 1. Tile 40 is empty,
    // and empty tiles form no group.
    EXPECT_EQ(getSameExpAdjacentBlocks(shape, values, 4), Tiles{});
    EXPECT_EQ(getSameExpAdjacentBlocks(shape, values, 40), Tiles{});
}

TEST(MergeRules, LargerGroupsGainMoreUpToTheirCaps) {
    const struct {
        int exp, size, newExp, combo;
    } cases[] = {{3, 3, 4, 1}, {3, 4, 5, 2}, {3, 5, 5, 3}, {3, 9, 5, 3}, {999, 4, 1000, 2}, {1000, 3, 1000, 1}};
    // Three blocks gain one exponent, four or more gain two, held at 1000: 999 with four blocks
    // gives 1000, not 1001. The combo is the size less two, at most 3.
    for (const auto& c : cases) {
        EXPECT_EQ(mergedExponent(c.exp, c.size), c.newExp);
        EXPECT_EQ(comboGain(c.size), c.combo);
    }
    EXPECT_EQ(rankOfMerge(12, 12), MergeRank::Milestone);
    // This pair and the next are both one apart, yet get different ranks, so the distance alone
    // does not decide.
    EXPECT_EQ(rankOfMerge(10, 11), MergeRank::SecondHighest);
    EXPECT_EQ(rankOfMerge(9, 10), MergeRank::Ordinary);
    EXPECT_EQ(nextGoalAfter(998), 999);
    EXPECT_EQ(nextGoalAfter(999), -1);
}

TEST(ExponentWindows, JumpInOneStepAndNeverSink) {
    ExponentWindow window;
    EXPECT_FALSE(window.raiseFor(7, 2));
    EXPECT_TRUE(window.raiseFor(12, 2));
    // With a gap of 2, the 12 has put the top at 10. An 8 asks for a top of 6, which must not pull
    // the window down.
    EXPECT_FALSE(window.raiseFor(8, 2));
    EXPECT_EQ(window, (ExponentWindow{6, 10}));
}

TEST(WeightedDraw, HalvesOnlyTheValueDrawnLast) {
    ComplexityManager draw{Random(7)};
    std::array<double, 5> afterTwo{};
    double total = 0;
    for (int i = 0, last = 0; i < 400'000; ++i) {
        const int index = draw.getWeightedRandomIdx();
        if (last == 2) ++afterTwo.at(index), ++total;
        last = index;
    }
    const std::array<double, 5> weights{100, 95, 45, 85, 80};
    // With index 2 at 45 the weights add up to 405, so its expected share is 45 / 405, about
    // 0.111.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(afterTwo[i] / total, weights[i] / 405, 0.005) << i;
}

TEST(DockRules, EverySlotAcceptsTheTilesThatItsBlocksHoverOver) {
    const Cell first{4, 5};
    const Cell second[slotCount] = {{4, 7}, {3, 6}, {3, 4}, {4, 3}, {5, 4}, {5, 6}};
    for (const float boardScale : {1.f, 0.87f}) {
        for (int slot = 0; slot < slotCount; ++slot) {
            // The first block sits in the slot and the second in the opposite one. For slot 1, the
            // upper left, the second block is thus one row down and one column right: from (4, 5)
            // to (3, 6), or 55 and -95.7 in position.
            const Vec2 apart =
                slotPosition(oppositeSlot(slot), 110, 115.5f, boardScale) - slotPosition(slot, 110, 115.5f, boardScale);
            EXPECT_NEAR(apart.x, 55.0 * (second[slot].col - first.col), 2) << slot;
            EXPECT_NEAR(apart.y, 95.7 * (second[slot].row - first.row), 2) << slot;
        }
    }
    // The upper left slot of a board at scale 1, and of one drawn smaller: the overlap of the blocks shrinks with it.
    EXPECT_EQ(slotPosition(1, 110, 115.5f, 1), (Vec2{-28.375f, 48.8125f}));
    EXPECT_NEAR(slotPosition(1, 110, 115.5f, 0.5f).y, 46.0625f, 1e-4);
    for (int slot = 0; slot < slotCount; ++slot) {
        EXPECT_TRUE(isValidPos(slot, first, second[slot]));
        EXPECT_FALSE(isValidPos(slot, first, second[oppositeSlot(slot)]));
    }
    EXPECT_FALSE(isValidPos(0, first, {4, 9}));
    EXPECT_FALSE(isValidPos(-1, first, second[0]));
}

TEST(StartLayouts, HoldEachWindowValueOnceAndSkipMissingTiles) {
    Random random(1);
    std::set<std::size_t> blocksOnSmallBoard;
    for (int game = 0; game < 100; ++game) {
        auto values = startLayout(44, {6, 10}, random);
        std::erase(values, 0);
        std::ranges::sort(values);
        EXPECT_EQ(values, (TileValues{6, 7, 8, 9, 10}));
        values = startLayout(37, {1, 5}, random);
        std::erase(values, 0);
        // Counts the blocks left after the empty tiles are removed. A layout meant for tiles past
        // 36 loses two blocks here, and a hundred games must show both outcomes, 3 and 5, and no
        // other.
        blocksOnSmallBoard.insert(values.size());
    }
    EXPECT_EQ(blocksOnSmallBoard, (std::set<std::size_t>{3, 5}));
}

TEST(Missiles, PreferTheLowestBlocksAndSpareTheHighest) {
    const struct {
        TileValues board, hit;
        int maxBlockExp;
    } cases[] = {
        {{2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, TileValues(10, 1), 7},
        {{2, 2, 2, 2, 2, 2, 2, 3, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2}, 7},
        {{7, 6, 5, 0, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, 7},
        {{3, 2, 1}, {1, 2}, 3},
    };
    Random random(3);
    for (const auto& c : cases) {
        TileValues hit;
        // Values are compared, not tiles, since the choice among equals may vary. At most ten
        // blocks are hit: six 1s and then four of the 2s in the second case. The third spares 7
        // and 6, the fourth just the 3.
        for (const int tile : missileTargets(c.board, 1, c.maxBlockExp, random)) hit.push_back(c.board[tile]);
        std::ranges::sort(hit);
        EXPECT_EQ(hit, c.hit);
    }
}

TEST(SavedGames, AreRefusedOnlyForValuesThatAreNoExponents) {
    const SavedGame sound{{0, 1, 1000}, 994, 998, 1000, 995, noBlock, 3.5};
    EXPECT_TRUE(isPlayable(sound));
    // Odd, but nothing breaks: a window of another width, or one above the highest block.
    SavedGame odd = sound;
    odd.winMin = 990;
    odd.maxBlockExp = 980;
    odd.blocksList.resize(60, 2);
    EXPECT_TRUE(isPlayable(odd));

    const std::function<void(SavedGame&)> damages[] = {
        [](auto& g) { g.blocksList[0] = -1; },       [](auto& g) { g.blocksList[0] = 1001; },
        [](auto& g) { g.winMin = 0, g.winMax = 4; }, [](auto& g) { g.winMin = 997, g.winMax = 1001; },
        [](auto& g) { g.maxBlockExp = 0; },          [](auto& g) { g.newBlockExp1 = 0; },
        [](auto& g) { g.newBlockExp2 = 1001; },
    };
    // Each damage gets a fresh copy, so a refusal has a single cause. A 0 is fine on the board,
    // where it means empty, but not in the window, the highest block or the piece.
    for (const auto& damage : damages) {
        SavedGame game = sound;
        damage(game);
        EXPECT_FALSE(isPlayable(game)) << &damage - damages;
    }
}

TEST(LockRules, PlaceBatchesOnlyWhenDueAndWithRoomToSpare) {
    const LockTile old{LockTileType::rv, 0, 0};
    const struct {
        const char* name;
        LockState before;
        int exp, freeTiles;
        bool placed;
        std::size_t locks;
    } cases[] = {
        {"too early", {}, 14, 20, false, 0},
        {"first batch", {}, 15, 8, true, 3},
        {"crowded", {}, 15, 7, false, 0},
        {"soon after an unlock", {{}, 20, 15}, 22, 20, false, 0},
        {"long after an unlock", {{}, 20, 15}, 23, 20, true, 3},
        {"one pending", {{old}, 0, 15}, 17, 20, false, 1},
        {"one ignored", {{old}, 0, 15}, 18, 9, true, 2},
        {"one ignored, crowded", {{old}, 0, 15}, 18, 8, false, 0},
        {"too many", {{old, old, old, old}, 0, 15}, 30, 20, false, 3},
    };
    const LockSettings settings{true, LockKinds::DiamondsOnly, 3, 2, 7, 30};
    Random random(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tiles freeTiles;
        while (std::ssize(freeTiles) < c.freeTiles) freeTiles.push_back(static_cast<int>(freeTiles.size()));
        LockState state = c.before;
        // Locks come from exponent 15 on, then three steps after the last batch or unlock: 17 is
        // too early after 15, 18 is not. By then one ignored lock is dropped, even if no new ones
        // fit: four old locks become three.
        EXPECT_EQ(chooseLocks(state, settings, c.exp, freeTiles, random), c.placed);
        ASSERT_EQ(state.locks.size(), c.locks);
        if (!c.placed) continue;
        EXPECT_EQ(state.expOnFirstLock, c.exp);
        EXPECT_EQ(state.locks[0].cost, 30);
        EXPECT_NE(state.locks[0].tileIndex, state.locks[1].tileIndex);
    }
}

}  // namespace
}  // namespace solvary
