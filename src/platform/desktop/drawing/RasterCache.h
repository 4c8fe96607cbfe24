#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Picture.h"

namespace solvary::pixels {
struct Prepared;
}

namespace solvary {

/// Keeps rasterised art between runs, readied for an atlas, so that a returning player's first frames read pixels
/// instead of drawing SVG. A raster is found by the art's source, ink, size and whether its colours are premultiplied,
/// so changed art is never served. Files that are cut short or otherwise wrong are ignored, and several running copies
/// may share the folder. Safe to use from several threads.
class RasterCache {
public:
    /// Nothing is kept when the folder is empty.
    explicit RasterCache(std::string folder);

    /// $XDG_CACHE_HOME/solvary/art, or ~/.cache/solvary/art; empty when neither is known.
    static std::string defaultFolder();

    /// The size is the raster's, without the margin.
    std::optional<pixels::Prepared> find(std::string_view source, unsigned ink, int width, int height,
                                         bool premultiplied) const;
    /// Fails quietly: the cache is only a shortcut.
    void keep(std::string_view source, unsigned ink, bool premultiplied, const pixels::Prepared& raster) const;

private:
    std::string pathOf(std::string_view source, unsigned ink, int width, int height, bool premultiplied) const;

    std::string folder;
};

}  // namespace solvary
