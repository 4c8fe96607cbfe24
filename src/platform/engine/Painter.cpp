/*
 * Walks the node tree depth first and turns it into a flat list of draw items. Each node draws
 * itself before its children, under a transform, alpha and clip that build up on the way down and
 * are put back on the way out. The shape methods only work out corners, sprite coordinates and
 * tints in the node's own space; all of them end in `add`, which applies the inherited state,
 * drops what can't be seen and appends the rest.
 */
#include "platform/engine/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"

namespace solvary {
namespace {

constexpr float invisible = 0.002f;
constexpr Rect wholeSprite{{0, 0}, {1, 1}};

// Upper left, upper right, lower right, lower left, with y pointing up. Positions and sprite
// coordinates must share this order.
std::array<Vec2, 4> cornersOf(const Rect& r) {
    return {Vec2{r.min.x, r.max.y}, r.max, Vec2{r.max.x, r.min.y}, r.min};
}

/// Where a point lies in an area, from (0, 0) at the lower left to (1, 1).
Vec2 fractionOf(const Rect& area, Vec2 point) {
    // Divides by the size, so callers rule out an empty area first.
    const Vec2 size = area.size();
    return {(point.x - area.min.x) / size.x, (point.y - area.min.y) / size.y};
}

Vec2 toUv(Vec2 fraction) {
    return {fraction.x, 1 - fraction.y};
}

/// The tint of a piece of a shape, so that a gradient runs through all its pieces.
Painter::Tint tintOf(const Painter::Tint& whole, const Rect& area, const Rect& piece) {
    // For an area from y 0 to 100, a piece from 25 to 75 gets the colours at 0.75 and 0.25 of the
    // gradient.
    return {lerp(whole.bottom, whole.top, fractionOf(area, piece.max).y),
            lerp(whole.bottom, whole.top, fractionOf(area, piece.min).y)};
}

bool isEmpty(const Rect& r) {
    return r.max.x <= r.min.x || r.max.y <= r.min.y;
}

}  // namespace

void Painter::paint(const Node& node) {
    // Returning here skips the whole subtree, since children inherit the alpha.
    if (!node.isActive() || node.isDestroyed() || alpha * node.alpha() < invisible) return;
    const Transform world = transform * node.localTransform();
    // Only a confined node can be skipped by its rectangle; the children of others may reach into
    // view from outside it.
    if (world.collapsed() || (node.isConfined() && !world.apply(node.rect()).overlaps(clip))) return;

    const Transform outerTransform = std::exchange(transform, world);
    const float outerAlpha = std::exchange(alpha, alpha * std::min(node.alpha(), 1.f));
    const Rect outerClip = clip;

    current = &node;
    node.draw(*this);
    // Reset before the children, or their items would inherit this node's coming picture.
    next = {};
    // Narrowed only after `draw`, so a node's own items are cut by its ancestors' clips but not by
    // its own.
    if (node.clips()) clip = clip.intersection(world.apply(node.rect()));
    if (!isEmpty(clip))
        for (const auto& child : node.children()) paint(*child);

    transform = outerTransform;
    alpha = outerAlpha;
    clip = outerClip;
}

void Painter::add(DrawItem item) {
    item.top.a *= alpha;
    item.bottom.a *= alpha;
    // A gradient is kept while either end is visible.
    if (std::max(item.top.a, item.bottom.a) < invisible) return;

    for (Vec2& corner : item.corners) corner = transform.apply(corner);
    const auto& [a, b, c, d] = item.corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [low, high] = std::minmax({a.y, b.y, c.y, d.y});
    // The test uses the bounding box of the transformed corners, so a rotated item may pass
    // although none of it shows.
    if (!clip.overlaps({{left, low}, {right, high}})) return;

    item.clip = clip;
    item.next = next;
    item.scale *= std::max(length(transform.xAxis), length(transform.yAxis));
    list.push_back(std::move(item));
    // A node's items arrive in a row, so comparing with the last entry is enough to list it once.
    if (painted && (painted->empty() || painted->back() != current)) painted->push_back(current);
}

void Painter::rectangle(const Sprite& sprite, const Rect& area, const Rect& uv, Vec2 rasterSize, Tint tint) {
    if (isEmpty(area)) return;
    auto coordinates = cornersOf(uv);
    for (Vec2& point : coordinates) point = toUv(point);
    add({.corners = cornersOf(area),
         .uv = coordinates,
         .top = tint.top,
         .bottom = tint.bottom,
         .sprite = sprite,
         .rasterSize = rasterSize});
}

void Painter::sprite(const Sprite& sprite, const Rect& area, Tint tint) {
    rectangle(sprite, area, wholeSprite, area.size(), tint);
}

void Painter::part(const Sprite& sprite, const Rect& area, const Rect& piece, Tint tint) {
    if (isEmpty(area)) return;
    rectangle(sprite, piece, {fractionOf(area, piece.min), fractionOf(area, piece.max)}, area.size(),
              tintOf(tint, area, piece));
}

void Painter::sliced(const Sprite& sprite, const Rect& area, float corner, Tint tint) {
    if (isEmpty(area)) return;
    // Corners shrink to fit: 40 on an area 60 by 200 becomes 30, which leaves the middle column
    // empty, and `rectangle` skips it.
    const float fitted = std::min({corner, area.size().x / 2, area.size().y / 2});
    const float xs[] = {area.min.x, area.min.x + fitted, area.max.x - fitted, area.max.x};
    const float ys[] = {area.min.y, area.min.y + fitted, area.max.y - fitted, area.max.y};
    // The middle span starts and ends at 0.5, so it stretches the sprite's centre line.
    constexpr float cuts[] = {0, 0.5f, 0.5f, 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect piece{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
            rectangle(sprite, piece, {{cuts[col], cuts[row]}, {cuts[col + 1], cuts[row + 1]}}, Vec2{2, 2} * corner,
                      tintOf(tint, area, piece));
        }
    }
}

void Painter::sector(const Sprite& sprite, const Rect& area, float turn, Color color) {
    // One triangle for each eighth, so that every outer edge lies along the sprite's border.
    const auto border = [](float degrees) {
        const Vec2 d = direction(90 - degrees);
        // Scales the direction until it meets the unit square's edge: 45 degrees gives (0.5, 0.5)
        // from the centre, the upper right corner.
        return anchor::centre + d / (2 * std::max(std::abs(d.x), std::abs(d.y)));
    };
    const float end = 360 * std::clamp(turn, 0.f, 1.f);
    // A turn of 0.3 ends at 108 degrees and takes three pieces, the last from 90 to 108; a turn of
    // 0 draws nothing.
    for (int eighth = 0; static_cast<float>(eighth) * 45 < end; ++eighth) {
        const float from = static_cast<float>(eighth) * 45;
        // An item has four corners, so the centre is given twice to make a triangle.
        const std::array points{border(from), border(std::min(from + 45, end)), anchor::centre, anchor::centre};
        DrawItem item{.top = color, .bottom = color, .sprite = sprite, .rasterSize = area.size()};
        for (std::size_t i = 0; i < points.size(); ++i) {
            item.corners[i] = area.min + area.size() * points[i];
            item.uv[i] = toUv(points[i]);
        }
        add(std::move(item));
    }
}

void Painter::stamp(const Sprite& sprite, Vec2 size, const Transform& placement, Color color) {
    const Transform outer = std::exchange(transform, transform * placement);
    this->sprite(sprite, Rect::around({}, size), color);
    transform = outer;
}

void Painter::glyph(char32_t glyph, Vec2 pen, float em, Tint tint, float outline) {
    add({.corners = cornersOf({pen, pen + Vec2{em, em}}),
         .top = tint.top,
         .bottom = tint.bottom,
         .rasterSize = {em, em},
         .glyph = glyph,
         .outline = outline});
}

void Painter::wholeCanvas(Color color) {
    // Only the transform is set aside; the node's alpha and clip still apply.
    const Transform outer = std::exchange(transform, {});
    sprite({}, canvas, color);
    transform = outer;
}

void Painter::occlude(const Rect& area) {
    constexpr float tolerance = 0.01f;
    // The clip never reaches beyond the canvas, so an intersection of the canvas's size must cover
    // it all.
    const Vec2 uncovered = canvas.size() - transform.apply(area).intersection(clip).size();
    // A tilted area is refused because its bounds are larger than what it covers.
    if (alpha < 1 || transform.xAxis.y != 0 || uncovered.x > tolerance || uncovered.y > tolerance) return;
    // Drops everything listed so far, so it must be called before the covering shape is drawn.
    list.clear();
    if (painted) painted->clear();
}

}  // namespace solvary
