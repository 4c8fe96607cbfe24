#pragma once

#include "platform/Geometry.h"

namespace solvary {

class HexBoard;

/// The particle effects of the power-ups. Each plays over the board, at a position in its coordinates, and removes
/// itself.
namespace bursts {

/// The pieces of a smashed block.
void shards(HexBoard& board, Vec2 position, Color color);
void stars(HexBoard& board, Vec2 position, Color color);

}  // namespace bursts
}  // namespace solvary
