#pragma once

#include <string>
#include <vector>

namespace solvary {

class Block;
class GameCore;

/// Lays out test boards and writes the board to the debug log. Nothing calls these; do so while chasing a fault.
namespace board_test {

void displayBlocksList(const std::vector<Block*>& list);
void displayBlocksListValue(const std::vector<Block*>& list);
void displayBlockMatrix(const GameCore& core);
void displayIntMatrix(const std::vector<std::vector<int>>& matrix, const std::string& name);

/// Fills every row but the last with exponents that count up from 1.
void setRamdomTestBoard(GameCore& core);
/// `TestCase_HighValueBlocks` after a pause.
void setTestBoard(GameCore& core);
/// Empties the board and, after a pause, fills it with a fixed layout.
void TestCase_HighValueBlocks(GameCore& core);
/// Stores the profile again and resets the milestone offers.
void saveTestGame();
/// Takes blocks from the legacy pool and gives them back, many times over, and then from the board's own pool.
void TestPools(GameCore& core);

}  // namespace board_test

}  // namespace solvary
