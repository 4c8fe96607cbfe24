/*
 * Turns the float corners of quads into whole-pixel boxes, and cuts boxes by one another. Rounding
 * goes outward where a missed pixel would lose something drawn, and inward where one too many
 * would claim cover that is not there. For upright quads the span functions take one side at a
 * time, and the caller joins two half-open spans into a box. Nothing is remembered between calls.
 */
#include "platform/desktop/drawing/PixelBoxes.h"

#include <cmath>
#include <limits>
#include <optional>

namespace solvary::boxes {
namespace {

/// Along one side of an upright quad: where, between `from` and `to`, it samples the sprite within [low, high].
std::optional<std::pair<float, float>> spanOf(Vec2 from, Vec2 to, Vec2 uvFrom, Vec2 uvTo, float low, float high,
                                              float Vec2::*axis) {
    const float uvLow = std::min(uvFrom.*axis, uvTo.*axis);
    const float uvHigh = std::max(uvFrom.*axis, uvTo.*axis);
    const float first = std::max(uvLow, low);
    const float last = std::min(uvHigh, high);
    if (first > last) return std::nullopt;
    float start = std::min(from.*axis, to.*axis);
    float end = std::max(from.*axis, to.*axis);
    // Maps uv back to places along the side. From 100 to 200 with uv running 1 to 0, [0.25, 0.75]
    // lands on 175 and 125, hence the sorting. A side of constant uv would divide by zero, and
    // keeps its whole length.
    if (uvFrom.*axis != uvTo.*axis) {
        const auto at = [&](float uv) {
            return from.*axis + (uv - uvFrom.*axis) / (uvTo.*axis - uvFrom.*axis) * (to.*axis - from.*axis);
        };
        start = std::min(at(first), at(last));
        end = std::max(at(first), at(last));
    }
    return std::pair{start, end};
}

}  // namespace

SDL_Rect boundsOf(const std::array<Vec2, 4>& corners, const SDL_Rect& clip) {
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    // A pixel further out, for rounding.
    const int left = static_cast<int>(std::floor(low.x)) - 1;
    const int top = static_cast<int>(std::floor(low.y)) - 1;
    // Corners from x 10.2 to 20.5 give left 9 and width 13, pixels 9 to 21.
    const SDL_Rect box{left, top, static_cast<int>(std::ceil(high.x)) + 1 - left,
                       static_cast<int>(std::ceil(high.y)) + 1 - top};
    return intersection(box, clip);
}

std::pair<int, int> opaqueSpan(Vec2 from, Vec2 to, Vec2 uvFrom, Vec2 uvTo, float low, float high, float Vec2::*axis) {
    const auto span = spanOf(from, to, uvFrom, uvTo, low, high, axis);
    if (!span) return {0, 0};
    // A span of 10 to 20 gives {11, 19}: the centres 11.5 to 18.5. One of 10 to 11 gives {11, 10},
    // a negative width that `intersection` turns into an empty box.
    return {static_cast<int>(std::ceil(span->first + 0.5f)), static_cast<int>(std::floor(span->second - 1.5f)) + 1};
}

std::pair<int, int> inkSpan(Vec2 from, Vec2 to, Vec2 uvFrom, Vec2 uvTo, float low, float high, float Vec2::*axis) {
    constexpr float rounding = 0.125f;
    const auto span = spanOf(from, to, uvFrom, uvTo, low, high, axis);
    if (!span) return {0, 0};
    // The allowance takes in a centre up to an eighth of a pixel outside: for a span from 10.6 on,
    // pixel 10 with its centre at 10.5 still counts.
    return {static_cast<int>(std::ceil(span->first - 0.5f - rounding)),
            static_cast<int>(std::floor(span->second - 0.5f + rounding)) + 1};
}

std::vector<SDL_Rect> around(const SDL_Rect& clip, const SDL_Rect& hole) {
    const SDL_Rect inside = intersection(clip, hole);
    if (isEmpty(inside)) return {clip};
    const int right = clip.x + clip.w;
    const int bottom = clip.y + clip.h;
    const int holeRight = inside.x + inside.w;
    const int holeBottom = inside.y + inside.h;
    std::vector<SDL_Rect> pieces;
    // The rows above and below take the full width, the sides just the hole's rows, so no pixel is
    // in two pieces. A hole over the whole clip leaves none.
    for (const SDL_Rect& piece : {SDL_Rect{clip.x, clip.y, clip.w, inside.y - clip.y},
                                  SDL_Rect{clip.x, holeBottom, clip.w, bottom - holeBottom},
                                  SDL_Rect{clip.x, inside.y, inside.x - clip.x, inside.h},
                                  SDL_Rect{holeRight, inside.y, right - holeRight, inside.h}}) {
        if (!isEmpty(piece)) pieces.push_back(piece);
    }
    return pieces;
}

std::vector<SDL_Rect> uncovered(const SDL_Rect& box, const std::vector<SDL_Rect>& covers, std::size_t mostPieces) {
    std::vector<SDL_Rect> pieces{box};
    std::vector<SDL_Rect> cut;
    for (const SDL_Rect& cover : covers) {
        if (!overlaps(cover, box)) continue;
        cut.clear();
        for (const SDL_Rect& piece : pieces) {
            for (const SDL_Rect& part : around(piece, cover)) cut.push_back(part);
        }
        // Passing a cover over errs towards too much left, and later covers are still tried.
        if (cut.size() <= mostPieces) pieces.swap(cut);
        if (pieces.empty()) break;
    }
    return pieces;
}

SDL_Rect holeOf(const std::array<Vec2, 4>& corners, const Rect& clear) {
    const auto at = [&](Vec2 uv) {
        return corners[0] + (corners[1] - corners[0]) * uv.x + (corners[3] - corners[0]) * uv.y;
    };
    const std::array<Vec2, 4> shown{at(clear.min), at({clear.max.x, clear.min.y}), at(clear.max),
                                    at({clear.min.x, clear.max.y})};
    const Vec2 middle = (shown[0] + shown[2]) / 2;
    // Each corner of a square of half side h about the middle lies within an edge while h (|nx| + |ny|) is at most
    // the middle's distance from it.
    float half = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Vec2 along = shown[(i + 1) % shown.size()] - shown[i];
        const float length = std::hypot(along.x, along.y);
        // An edge of no length has no normal to divide out.
        if (length <= 0) return {};
        const Vec2 normal{-along.y / length, along.x / length};
        const Vec2 toMiddle = middle - shown[i];
        const float distance = std::abs(toMiddle.x * normal.x + toMiddle.y * normal.y);
        // For a square of side 100 turned by 45 degrees, 50 / 1.414 gives a half side of about 35;
        // upright it is 50.
        half = std::min(half, distance / (std::abs(normal.x) + std::abs(normal.y)));
    }
    const int left = static_cast<int>(std::ceil(middle.x - half)) + 1;
    const int top = static_cast<int>(std::ceil(middle.y - half)) + 1;
    const int right = static_cast<int>(std::floor(middle.x + half)) - 1;
    const int bottom = static_cast<int>(std::floor(middle.y + half)) - 1;
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace solvary::boxes
