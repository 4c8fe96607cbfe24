/*
 * Handles pictures as rows of four-byte pixels without gaps between them. Art on its way to an
 * atlas passes through `prepared`: it gains its margin, is premultiplied if asked, and is then
 * measured, so the boxes count from the corner of the margin. The measuring reads alpha alone,
 * which premultiplying leaves as it was. Shrinking belongs before premultiplying, since the
 * average weighs colours by alpha itself.
 */
#include "platform/desktop/drawing/Pixels.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace solvary::pixels {
namespace {

constexpr int alpha = 3;

// Nothing checks the range: x and y must lie in the picture, but for the row past the last, whose
// address `premultiply` takes as its end.
template <class P>
auto* at(P& picture, int x, int y) {
    return picture.pixels.data() + (static_cast<std::size_t>(y) * picture.width + x) * channels;
}

/// Colours are weighted by their alpha, so that invisible pixels lend none.
void average(const Picture& picture, SDL_Rect box, std::uint8_t* result) {
    std::array<std::uint64_t, channels> sums{};
    for (int y = box.y; y < box.y + box.h; ++y) {
        const std::uint8_t* pixel = at(picture, box.x, y);
        for (int x = 0; x < box.w; ++x, pixel += channels) {
            for (int c = 0; c < alpha; ++c) sums[c] += std::uint64_t{pixel[c]} * pixel[alpha];
            sums[alpha] += pixel[alpha];
        }
    }
    // A wholly clear box would divide by zero; its result is left untouched, which in `shrunk` is
    // already zero.
    if (sums[alpha] == 0) return;
    // An opaque pixel of red 200 beside a clear one gives 200 * 255 / 255 = 200, not 100; the
    // alpha halves to 127.
    for (int c = 0; c < alpha; ++c) result[c] = static_cast<std::uint8_t>(sums[c] / sums[alpha]);
    result[alpha] = static_cast<std::uint8_t>(sums[alpha] / box.w / box.h);
}

}  // namespace

Picture blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * channels)};
}

Picture copyOf(const sdl::Surface& surface) {
    if (!surface) return {};
    const bool isRgba = surface->format->format == SDL_PIXELFORMAT_RGBA32;
    const sdl::Surface converted(isRgba ? nullptr : SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* rgba = isRgba ? surface.get() : converted.get();
    if (!rgba) return {};
    Picture picture = blank(rgba->w, rgba->h);
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      picture.pixels.data(), rgba->w * channels);
    return picture;
}

sdl::Surface viewOf(const Picture& picture) {
    // SDL neither copies nor frees this memory: the picture must outlive the surface, with its
    // pixels not reallocated.
    return sdl::Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()),
                                                           picture.width, picture.height, 8 * channels,
                                                           picture.width * channels, SDL_PIXELFORMAT_RGBA32));
}

Picture shrunk(const Picture& picture, int maxWidth, int maxHeight) {
    Picture result = blank(std::min(picture.width, maxWidth), std::min(picture.height, maxHeight));
    for (int y = 0; y < result.height; ++y) {
        // Ten rows shrunk to three are cut at 0, 3, 6 and 10: each source row falls in one box,
        // and as the result is no larger than the source, no box is empty.
        const int top = y * picture.height / result.height;
        const int bottom = (y + 1) * picture.height / result.height;
        for (int x = 0; x < result.width; ++x) {
            const int left = x * picture.width / result.width;
            const int right = (x + 1) * picture.width / result.width;
            average(picture, {left, top, right - left, bottom - top}, at(result, x, y));
        }
    }
    return result;
}

Picture padded(const Picture& picture) {
    Picture result = blank(picture.width + 2, picture.height + 2);
    for (int y = 0; y < result.height; ++y) {
        // Four rows become six, taken from 0, 0, 1, 2, 3, 3. There must be at least one pixel to
        // repeat.
        const int row = std::clamp(y - 1, 0, picture.height - 1);
        std::memcpy(at(result, 0, y), at(picture, 0, row), channels);
        std::memcpy(at(result, 1, y), at(picture, 0, row), static_cast<std::size_t>(picture.width) * channels);
        std::memcpy(at(result, result.width - 1, y), at(picture, picture.width - 1, row), channels);
    }
    return result;
}

void premultiply(Picture& picture) {
    const std::uint8_t* end = at(picture, 0, picture.height);
    for (std::uint8_t* pixel = at(picture, 0, 0); pixel != end; pixel += channels) {
        if (pixel[alpha] == 255) continue;
        // Adding 127 rounds to the nearest: 100 at alpha 2 gives 327 / 255 = 1, where cutting off
        // would give 0.
        for (int c = 0; c < alpha; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * pixel[alpha] + 127) / 255);
    }
}

SDL_Rect opaqueMiddle(const Picture& picture) {
    const int middleX = picture.width / 2;
    const int middleY = picture.height / 2;
    const auto opaque = [&](int x, int y) { return at(picture, x, y)[alpha] == 255; };
    // For each row, its run of opaque pixels through the middle column.
    std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(picture.height), {middleX, middleX});
    for (int y = 0; y < picture.height; ++y) {
        // A row that is not opaque at the middle column keeps its empty run, which stops the band
        // there.
        if (!opaque(middleX, y)) continue;
        auto& [left, right] = runs[static_cast<std::size_t>(y)];
        while (left > 0 && opaque(left - 1, y)) --left;
        for (right = middleX + 1; right < picture.width && opaque(right, y);) ++right;
    }
    // Grows a band of rows evenly up and down, as far as it gains area.
    SDL_Rect best{middleX, middleY, 0, 0};
    int left = 0;
    int right = picture.width;
    for (int reach = 0; middleY - reach >= 0 && middleY + reach < picture.height; ++reach) {
        for (const int y : {middleY - reach, middleY + reach}) {
            left = std::max(left, runs[static_cast<std::size_t>(y)].first);
            right = std::min(right, runs[static_cast<std::size_t>(y)].second);
        }
        if (right <= left) break;
        const int rows = 2 * reach + 1;
        // Widths only shrink as the band grows, but a loss does not end the search: 100 by 5 rows
        // beats 60 by 7, then 60 by 9 wins with 540.
        if ((right - left) * rows > best.w * best.h) best = {left, middleY - reach, right - left, rows};
    }
    return best;
}

SDL_Rect inked(const Picture& picture) {
    const auto alphaOf = [&](int x, int y) { return at(picture, x, y)[alpha]; };
    const auto rowInked = [&](int y) {
        for (int x = 0; x < picture.width; ++x) {
            if (alphaOf(x, y) != 0) return true;
        }
        return false;
    };
    int top = 0;
    while (top < picture.height && !rowInked(top)) ++top;
    if (top == picture.height) return {};
    int bottom = picture.height;
    while (!rowInked(bottom - 1)) --bottom;
    // Each row is read only beyond the columns found so far, from either end.
    int left = picture.width;
    int right = 0;
    // After a first row inked from 5 to 8, left is 5 and right 9, so the next reads at most
    // columns 0 to 4 and those from 9 on.
    for (int y = top; y < bottom; ++y) {
        int x = 0;
        while (x < left && alphaOf(x, y) == 0) ++x;
        left = x;
        int end = picture.width;
        while (end > right && alphaOf(end - 1, y) == 0) --end;
        right = end;
    }
    return {left, top, right - left, bottom - top};
}

SDL_Rect clearMiddle(const Picture& picture) {
    const int middleX = picture.width / 2;
    const int middleY = picture.height / 2;
    const auto clear = [&](int x, int y) { return at(picture, x, y)[alpha] == 0; };
    int reach = 0;
    for (;; ++reach) {
        if (middleX - reach < 0 || middleY - reach < 0 || middleX + reach >= picture.width ||
            middleY + reach >= picture.height) {
            break;
        }
        bool ringClear = true;
        // Inner rings are known to be clear, so just the outline at this reach is read; at 0 it is
        // the middle pixel.
        for (int i = -reach; i <= reach && ringClear; ++i) {
            ringClear = clear(middleX + i, middleY - reach) && clear(middleX + i, middleY + reach) &&
                        clear(middleX - reach, middleY + i) && clear(middleX + reach, middleY + i);
        }
        if (!ringClear) break;
    }
    // `reach` now counts the clear rings: 3 about column 10 give x 8 and side 5. With none the
    // sides are -1, which counts as empty.
    return {middleX - reach + 1, middleY - reach + 1, 2 * reach - 1, 2 * reach - 1};
}

Prepared prepared(const Picture& picture, bool premultiplied) {
    if (picture.pixels.empty()) return {};
    Prepared result{padded(picture)};
    if (premultiplied) premultiply(result.padded);
    result.opaque = opaqueMiddle(result.padded);
    result.inked = inked(result.padded);
    result.clear = clearMiddle(result.padded);
    return result;
}

}  // namespace solvary::pixels
