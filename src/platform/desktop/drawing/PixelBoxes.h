#pragma once

#include <SDL_rect.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Geometry.h"

/// Boxes of window pixels, and the pixels that a quad reaches, covers or leaves clear.
namespace solvary::boxes {

inline long areaOf(const SDL_Rect& box) {
    return static_cast<long>(box.w) * box.h;
}

inline bool isEmpty(const SDL_Rect& box) {
    return SDL_RectEmpty(&box) == SDL_TRUE;
}

inline bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

/// Called for every pair of an item and a cover: kept inline.
inline SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

inline bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return !isEmpty(intersection(a, b));
}

inline bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

/// Every pixel that a quad with these corners can touch, within the clip.
SDL_Rect boundsOf(const std::array<Vec2, 4>& corners, const SDL_Rect& clip);
/// The pixels whose centres lie a pixel or more inside the span, along one side of an upright quad, where it samples
/// the sprite within [low, high]. Filtering reads half a texel around a sample, which the opaque part leaves room for.
std::pair<int, int> opaqueSpan(Vec2 from, Vec2 to, Vec2 uvFrom, Vec2 uvTo, float low, float high, float Vec2::*axis);
/// The pixels whose centres lie within that span, or nearly: only those are shaded, and sample what is there.
std::pair<int, int> inkSpan(Vec2 from, Vec2 to, Vec2 uvFrom, Vec2 uvTo, float low, float high, float Vec2::*axis);
/// The clip without the hole, in up to four boxes.
std::vector<SDL_Rect> around(const SDL_Rect& clip, const SDL_Rect& hole);
/// The box less the covers that overlap it, in at most so many pieces; a cover that would cut it into more is passed
/// over.
std::vector<SDL_Rect> uncovered(const SDL_Rect& box, const std::vector<SDL_Rect>& covers, std::size_t mostPieces);
/// The largest box about the middle of the part of a quad that shows `clear` of its art, a pixel further in.
SDL_Rect holeOf(const std::array<Vec2, 4>& corners, const Rect& clear);

}  // namespace solvary::boxes
