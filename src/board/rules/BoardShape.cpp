/*
 * Lays out the honeycomb for a row count and works out each tile's neighbours once, in the
 * constructor. A tile's id is its index in cells, and neighbours uses the same index.
 */
#include "board/rules/BoardShape.h"

#include <algorithm>
#include <cstdlib>

namespace solvary {

bool isAdjacent(Cell first, Cell second) {
    const int rowsApart = std::abs(first.row - second.row);
    const int colsApart = std::abs(first.col - second.col);
    // Cell (2, 4) touches (2, 2), (2, 6), (1, 3), (1, 5), (3, 3) and (3, 5), but not itself.
    return (rowsApart == 0 && colsApart == 2) || (rowsApart == 1 && colsApart == 1);
}

BoardShape BoardShape::chooseBoardShape(int boardRows) {
    switch (boardRows) {
        case 9: return {13, {3, 4, 5, 6, 7, 6, 5, 4, 3}};
        case 8: return {11, {5, 6, 5, 6, 5, 6, 5, 6}};
        default: return {13, {4, 5, 6, 7, 6, 5, 4}};
    }
}

bool BoardShape::exists(int boardRows, int boardCols) {
    const BoardShape shape = chooseBoardShape(boardRows);
    // An unknown count falls back to 7 rows, so asking for 5 fails on the row comparison.
    return shape.rows() == boardRows && shape.cols() == boardCols;
}

BoardShape::BoardShape(int cols, const std::vector<int>& tilesPerRow)
    : rows_(static_cast<int>(tilesPerRow.size())), cols_(cols) {
    int row = 0;
    for (const int tiles : tilesPerRow) {
        // With 13 columns the widest row has 7 tiles, so a row of 4 starts at 3 and fills 3, 5, 7
        // and 9.
        const int firstCol = tilesInWidestRow() - tiles;  // every row is centred
        for (int place = 0; place < tiles; ++place) cells.push_back({row, firstCol + 2 * place});
        ++row;
    }
    // This needs every cell in place, hence the second pass.
    for (const Cell cell : cells) {
        auto& around = neighbours.emplace_back();
        for (int id = 0; id < tileCount(); ++id) {
            if (isAdjacent(cell, cellOf(id))) around.push_back(id);
        }
    }
}

Cell BoardShape::cellOf(int tileId) const {
    return cells.at(tileId);
}

std::optional<int> BoardShape::tileAt(Cell cell) const {
    const auto found = std::ranges::find(cells, cell);
    if (found == cells.end()) return std::nullopt;
    return static_cast<int>(found - cells.begin());
}

const std::vector<int>& BoardShape::neighboursOf(int tileId) const {
    return neighbours.at(tileId);
}

}  // namespace solvary
