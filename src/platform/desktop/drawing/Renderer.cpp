#include "platform/desktop/drawing/Renderer.h"

#include <algorithm>
#include <cmath>

namespace solvary {
namespace {

constexpr SDL_Color sideBarColor{0x06, 0x09, 0x1F, 0xFF};

/// Filtering premultiplied pixels leaves no fringes. The software renderer cannot blend them, but does not filter.
SDL_BlendMode chooseBlendMode(SDL_Renderer& renderer) {
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetRenderDrawBlendMode(&renderer, premultiplied) == 0) return premultiplied;
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    return SDL_BLENDMODE_BLEND;
}

bool isTextured(const DrawItem& item) {
    return item.glyph != 0 || item.sprite;
}

/// Places a box, given in ems from the pen, by the corners of the glyph's em square.
std::array<Vec2, 4> glyphCorners(const std::array<Vec2, 4>& em, const Rect& box) {
    const Transform toCanvas{em[2] - em[3], em[0] - em[3], em[3]};
    return {toCanvas.apply(Vec2{box.min.x, box.max.y}), toCanvas.apply(box.max),
            toCanvas.apply(Vec2{box.max.x, box.min.y}), toCanvas.apply(box.min)};
}

/// A sliced sprite stretches a line of no width, which the software renderer would paint as a plain white fill.
void widenLines(std::array<Vec2, 4>& uv, Vec2 rasterPixels) {
    constexpr std::array<Vec2, 4> outward{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    const Vec2 onePixel{uv[0].x == uv[2].x ? 1 / rasterPixels.x : 0, uv[0].y == uv[2].y ? 1 / rasterPixels.y : 0};
    for (std::size_t i = 0; i < uv.size(); ++i) uv[i] += outward[i] * onePixel;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& renderer, TtfFonts& fonts, std::string rasterFolder)
    : renderer(renderer),
      blendMode(chooseBlendMode(renderer)),
      textures(renderer, fonts, blendMode, std::move(rasterFolder)) {}

void Renderer::render(const DrawList& list, const Viewport& viewport) {
    textures.beginFrame(viewport.canvasSize() * viewport.pixelsPerUnit());

    // All uploads come first: one in the midst of drawing would wait for everything drawn before it.
    textures.prepare(list, viewport.pixelsPerUnit());
    regions.clear();
    for (const DrawItem& item : list) {
        regions.push_back(isTextured(item) ? textures.regionFor(item, viewport.pixelsPerUnit())
                                           : TextureCache::Region());
    }

    SDL_SetRenderDrawColor(&renderer, sideBarColor.r, sideBarColor.g, sideBarColor.b, sideBarColor.a);
    SDL_RenderClear(&renderer);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        if (i == 0 || item.clip != batchClip) {
            flush();
            batchClip = item.clip;
            const SDL_Rect clip = pixelsOf(item.clip, viewport);
            SDL_RenderSetClipRect(&renderer, &clip);
        }
        add(item, regions[i], viewport);
    }
    flush();
}

SDL_Rect Renderer::pixelsOf(const Rect& region, const Viewport& viewport) {
    const Rect shown = region.intersection(viewport.canvas());
    const Vec2 topLeft = viewport.toPixel({shown.min.x, shown.max.y});
    const Vec2 bottomRight = viewport.toPixel({shown.max.x, shown.min.y});
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(topLeft.x), whole(topLeft.y), std::max(0, whole(bottomRight.x) - whole(topLeft.x)),
            std::max(0, whole(bottomRight.y) - whole(topLeft.y))};
}

void Renderer::add(const DrawItem& item, const TextureCache::Region& region, const Viewport& viewport) {
    constexpr std::array<Vec2, 4> wholeSprite{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const bool isGlyph = item.glyph != 0;
    if (isTextured(item) && !region.texture) return;
    if (region.texture != batchTexture) flush();
    batchTexture = region.texture;

    const auto corners = isGlyph ? glyphCorners(item.corners, region.box) : item.corners;
    auto uvs = isGlyph ? wholeSprite : item.uv;
    if (item.sprite && isSoftware()) widenLines(uvs, item.rasterSize * viewport.pixelsPerUnit());
    const std::array colors{vertexColor(item.top), vertexColor(item.bottom)};
    const auto first = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 pixel = viewport.toPixel(corners[i]);
        // The software renderer truncates each rectangle's place and size apart, which would open seams.
        if (isSoftware()) pixel = {std::round(pixel.x), std::round(pixel.y)};
        const Vec2 uv = region.uvOrigin + region.uvSize * uvs[i];
        vertices.push_back({{pixel.x, pixel.y}, colors[i / 2], {uv.x, uv.y}});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

SDL_Color Renderer::vertexColor(Color color) const {
    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    };
    const float weight = isSoftware() ? 1 : std::min(color.a, 1.f);
    return {byte(color.r * weight), byte(color.g * weight), byte(color.b * weight), byte(color.a)};
}

void Renderer::flush() {
    if (vertices.empty()) return;
    SDL_RenderGeometry(&renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

}  // namespace solvary
