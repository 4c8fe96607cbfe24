#pragma once

#include <string>
#include <string_view>

#include "platform/Picture.h"

namespace solvary {
class RasterCache;
}

namespace solvary::pixels {
struct Prepared;
}

namespace solvary::art {

/// The file behind a sprite's name: our own SVG, or an installed flag.
std::string pathOf(std::string_view name);

/// The art stretched to that size, with `currentColor` painted in the ink (0xRRGGBB). Flags are never enlarged.
/// A missing or unreadable file is a logged error and gives an empty picture.
Picture rasterise(std::string_view name, unsigned ink, int width, int height);
/// The same, readied for an atlas. SVG is looked up in the cache first, and kept there once made.
pixels::Prepared readied(std::string_view name, unsigned ink, int width, int height, bool premultiplied,
                         const RasterCache& cache);

}  // namespace solvary::art
