/*
 * Clamps the circle's centre into the box's canvas bounds and compares its distance from that
 * closest point with the radius.
 */
#include "platform/engine/Picking.h"

#include <algorithm>

namespace solvary {

bool overlapsCircle(const Node& node, Vec2 boxSize, Vec2 centre, float radius) {
    const Rect box = node.worldTransform().apply(Rect::around({}, boxSize));
    const Vec2 closest{std::clamp(centre.x, box.min.x, box.max.x), std::clamp(centre.y, box.min.y, box.max.y)};
    return distance(closest, centre) <= radius;
}

}  // namespace solvary
