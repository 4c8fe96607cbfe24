#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace solvary {

/// Pairs the items of a new frame with equal ones of the last, in the same order, as far as it can, and calls
/// `changed` for each item of either that found no partner. A pixel outside all of those has the same items over it,
/// in the same order, in both frames, so it is as it was.
void findChanges(std::size_t lastCount, std::size_t nextCount,
                 const std::function<bool(std::size_t last, std::size_t next)>& same,
                 const std::function<void(std::size_t last)>& goneFromLast,
                 const std::function<void(std::size_t next)>& newInNext);

/// The pixels that a frame must draw again, as a few boxes.
class Damage {
public:
    void add(const SDL_Rect& box);
    /// Boxes that overlap or nearly touch become one, and then the closest ones until there are `most`.
    std::vector<SDL_Rect> boxes(std::size_t most) const;

private:
    std::vector<SDL_Rect> added;
};

}  // namespace solvary
