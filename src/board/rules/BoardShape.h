#pragma once

#include <optional>
#include <vector>

namespace solvary {

/// A place on the honeycomb in doubled coordinates: row 0 is the bottom row, the tiles of a row stand
/// two columns apart, and neighbouring rows are shifted by one column.
struct Cell {
    int row = -1;
    int col = -1;

    bool operator==(const Cell&) const = default;
};

bool isAdjacent(Cell first, Cell second);

/// The exponent on every tile, in tile-id order; 0 for a tile without a block.
using TileValues = std::vector<int>;

/// Which cells have tiles. Tiles are numbered row by row from the bottom, left to right.
class BoardShape {
public:
    /// 9 and 8 rows have shapes of their own; any other count gives the small hexagon.
    static BoardShape chooseBoardShape(int boardRows);
    static bool exists(int boardRows, int boardCols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int tileCount() const { return static_cast<int>(cells.size()); }
    int tilesInWidestRow() const { return (cols_ + 1) / 2; }

    Cell cellOf(int tileId) const;
    std::optional<int> tileAt(Cell cell) const;
    /// In ascending order.
    const std::vector<int>& neighboursOf(int tileId) const;

private:
    BoardShape(int cols, const std::vector<int>& tilesPerRow);

    int rows_;
    int cols_;
    std::vector<Cell> cells;
    std::vector<std::vector<int>> neighbours;
};

}  // namespace solvary
