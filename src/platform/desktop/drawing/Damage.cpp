#include "platform/desktop/drawing/Damage.h"

#include <algorithm>
#include <limits>

namespace solvary {
namespace {

/// How far ahead an item is looked for before it counts as changed: further than the pieces of one node that come
/// and go together, yet cheap on a frame where everything moved.
constexpr std::size_t lookAhead = 48;
/// The pixels that joining two boxes may add without a second pass of drawing: about a tile of the software
/// rasteriser.
constexpr long freeArea = 64L * 64L;

long areaOf(const SDL_Rect& box) {
    return static_cast<long>(box.w) * box.h;
}

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

/// What joining the two boxes draws that neither would.
long wasteOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect overlap{};
    const long shared = SDL_IntersectRect(&a, &b, &overlap) == SDL_TRUE ? areaOf(overlap) : 0;
    return areaOf(joined(a, b)) - areaOf(a) - areaOf(b) + shared;
}

}  // namespace

void findChanges(std::size_t lastCount, std::size_t nextCount,
                 const std::function<bool(std::size_t, std::size_t)>& same,
                 const std::function<void(std::size_t)>& goneFromLast,
                 const std::function<void(std::size_t)>& newInNext) {
    std::size_t last = 0;
    std::size_t next = 0;
    while (last < lastCount && next < nextCount) {
        if (same(last, next)) {
            ++last;
            ++next;
            continue;
        }
        // The nearest of: items added before the last frame's item, or the last frame's items removed before this
        // one's; else both changed in place.
        std::size_t skip = 1;
        for (; skip <= lookAhead; ++skip) {
            if (next + skip < nextCount && same(last, next + skip)) {
                for (; skip > 0; --skip) newInNext(next++);
                break;
            }
            if (last + skip < lastCount && same(last + skip, next)) {
                for (; skip > 0; --skip) goneFromLast(last++);
                break;
            }
        }
        if (skip > lookAhead) {
            goneFromLast(last++);
            newInNext(next++);
        }
    }
    for (; last < lastCount; ++last) goneFromLast(last);
    for (; next < nextCount; ++next) newInNext(next);
}

void Damage::add(const SDL_Rect& box) {
    if (SDL_RectEmpty(&box) == SDL_FALSE) added.push_back(box);
}

std::vector<SDL_Rect> Damage::boxes(std::size_t most) const {
    std::vector<SDL_Rect> result;
    for (SDL_Rect box : added) {
        // A box that grows may now reach others that were kept apart.
        for (bool grew = true; grew;) {
            grew = false;
            for (auto other = result.begin(); other != result.end(); ++other) {
                if (wasteOf(box, *other) > freeArea) continue;
                box = joined(box, *other);
                result.erase(other);
                grew = true;
                break;
            }
        }
        result.push_back(box);
    }
    while (result.size() > std::max<std::size_t>(most, 1)) {
        std::pair<std::size_t, std::size_t> closest{0, 1};
        long leastWaste = std::numeric_limits<long>::max();
        for (std::size_t a = 0; a < result.size(); ++a) {
            for (std::size_t b = a + 1; b < result.size(); ++b) {
                if (const long waste = wasteOf(result[a], result[b]); waste < leastWaste) {
                    leastWaste = waste;
                    closest = {a, b};
                }
            }
        }
        result[closest.first] = joined(result[closest.first], result[closest.second]);
        result.erase(result.begin() + static_cast<std::ptrdiff_t>(closest.second));
    }
    return result;
}

}  // namespace solvary
