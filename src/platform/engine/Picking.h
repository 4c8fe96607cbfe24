#pragma once

#include "platform/engine/Node.h"

namespace solvary {

/// Whether a circle on the canvas touches a box of that size round the node's pivot.
bool overlapsCircle(const Node& node, Vec2 boxSize, Vec2 centre, float radius);

/// Of the nodes whose box the circle touches, the one nearest to its centre (the later on a tie); else nullptr.
template <class Nodes>
auto nearestInCircle(const Nodes& nodes, Vec2 boxSize, Vec2 centre, float radius) {
    typename Nodes::value_type nearest = nullptr;
    for (const auto& node : nodes) {
        if (!overlapsCircle(*node, boxSize, centre, radius)) continue;
        if (!nearest || distance(node->worldPosition(), centre) <= distance(nearest->worldPosition(), centre))
            nearest = node;
    }
    return nearest;
}

}  // namespace solvary
