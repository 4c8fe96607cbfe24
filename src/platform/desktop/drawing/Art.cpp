/*
 * Finds the file behind a sprite's name and makes pixels of it at the wanted size. Flags are PNGs
 * that are loaded and shrunk; other names are SVGs whose text is edited before SDL_image draws it.
 * `readied` also prepares the result for an atlas and puts the cache in front of the SVG work.
 */
#include "platform/desktop/drawing/Art.h"

#include <SDL_image.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/desktop/drawing/Pixels.h"
#include "platform/desktop/drawing/RasterCache.h"
#include "platform/engine/Sprite.h"

namespace solvary::art {
namespace {

constexpr std::string_view flagFolder = "/usr/share/iso-flags-png-320x240";

Picture rasteriseSvg(std::string_view source, unsigned ink, int width, int height) {
    // Padded to six digits, so an ink of 0xFF becomes "#0000FF".
    std::string svg = text::replaced(source, "currentColor", fmt::format("#{:06X}", ink));
    // Without an "<svg" the inner search gives `npos`, and so does the outer one, so a single
    // check covers both.
    const auto endOfRoot = svg.find('>', svg.find("<svg"));
    if (endOfRoot == std::string::npos) return {};
    // Asking the loader for a size keeps the aspect ratio; attributes that come last override the file's own.
    svg.insert(endOfRoot, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height));
    // The stream reads straight from `svg`, which must stay unchanged until the loader is done.
    // The loader leaves the stream open, so it is closed here.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const sdl::Surface surface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    return pixels::copyOf(surface);
}

void reportMissing(std::string_view name, const std::string& path) {
    log::error("The sprite \"{}\" is missing or unreadable: {}", name, path);
}

}  // namespace

std::string pathOf(std::string_view name) {
    if (!name.starts_with(Sprite::flagPrefix)) return assetPath(fmt::format("art/{}.svg", name));
    return fmt::format("{}/{}.png", flagFolder, files::safeName(text::lower(name.substr(Sprite::flagPrefix.size()))));
}

Picture rasterise(std::string_view name, unsigned ink, int width, int height) {
    const std::string path = pathOf(name);
    Picture picture;
    if (name.starts_with(Sprite::flagPrefix)) {
        // The ink plays no part for flags.
        picture = pixels::shrunk(pixels::copyOf(sdl::Surface(IMG_Load(path.c_str()))), width, height);
    } else if (const auto source = files::read(path)) {
        picture = rasteriseSvg(*source, ink, width, height);
    }
    if (picture.pixels.empty()) reportMissing(name, path);
    return picture;
}

pixels::Prepared readied(std::string_view name, unsigned ink, int width, int height, bool premultiplied,
                         const RasterCache& cache) {
    // Flags go round the cache, and `rasterise` does its own reporting.
    if (name.starts_with(Sprite::flagPrefix))
        return pixels::prepared(rasterise(name, ink, width, height), premultiplied);
    const std::string path = pathOf(name);
    const auto source = files::read(path);
    if (source) {
        // Looked up by the SVG's text rather than its name, so the file is read even when the
        // raster is already kept.
        if (auto kept = cache.find(*source, ink, width, height, premultiplied)) return std::move(*kept);
    }
    pixels::Prepared raster =
        pixels::prepared(source ? rasteriseSvg(*source, ink, width, height) : Picture(), premultiplied);
    if (raster.padded.pixels.empty()) {
        reportMissing(name, path);
    } else {
        // `source` is set here only because `prepared` must give an empty raster for an empty
        // picture. Failures are not kept, so the next call tries again.
        cache.keep(*source, ink, premultiplied, raster);
    }
    return raster;
}

}  // namespace solvary::art
