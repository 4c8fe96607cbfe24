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
    std::string svg = text::replaced(source, "currentColor", fmt::format("#{:06X}", ink));
    const auto endOfRoot = svg.find('>', svg.find("<svg"));
    if (endOfRoot == std::string::npos) return {};
    // Asking the loader for a size keeps the aspect ratio; attributes that come last override the file's own.
    svg.insert(endOfRoot, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height));
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const sdl::Surface surface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    return pixels::copyOf(surface);
}

}  // namespace

std::string pathOf(std::string_view name) {
    if (!name.starts_with(Sprite::flagPrefix)) return assetPath(fmt::format("art/{}.svg", name));
    return fmt::format("{}/{}.png", flagFolder, files::safeName(text::lower(name.substr(Sprite::flagPrefix.size()))));
}

Picture rasterise(std::string_view name, unsigned ink, int width, int height, const RasterCache* cache) {
    const std::string path = pathOf(name);
    Picture picture;
    if (name.starts_with(Sprite::flagPrefix)) {
        picture = pixels::shrunk(pixels::copyOf(sdl::Surface(IMG_Load(path.c_str()))), width, height);
    } else if (const auto source = files::read(path)) {
        if (auto kept = cache ? cache->find(*source, ink, width, height) : std::nullopt) return std::move(*kept);
        picture = rasteriseSvg(*source, ink, width, height);
        if (cache) cache->keep(*source, ink, picture);
    }
    if (picture.pixels.empty()) log::error("The sprite \"{}\" is missing or unreadable: {}", name, path);
    return picture;
}

}  // namespace solvary::art
