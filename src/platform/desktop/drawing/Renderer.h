#pragma once

#include <vector>

#include "platform/desktop/Viewport.h"
#include "platform/desktop/drawing/TextureCache.h"

namespace solvary {

/// Turns a draw list into batches of triangles. Software OpenGL spends most of a frame shading pixels, so nothing is
/// drawn where a later opaque item covers it, which leaves every pixel as it was.
class Renderer {
public:
    Renderer(SDL_Renderer& renderer, TtfFonts& fonts, std::string rasterFolder);

    void render(const DrawList& list, const Viewport& viewport);

    /// The window's pixels that a part of the canvas covers.
    static SDL_Rect pixelsOf(const Rect& region, const Viewport& viewport);

private:
    /// What is known of an item before it is drawn, in window pixels.
    struct Plan {
        SDL_Rect clip{};
        /// All that it may touch, within its clip; empty when it touches nothing.
        SDL_Rect bounds{};
        /// What it leaves wholly opaque, within its clip.
        SDL_Rect opaque{};
        /// A later item that covers part of it, whose opaque box it is not drawn under; -1 for none.
        int coveredBy = -1;
    };

    bool isSoftware() const { return blendMode == SDL_BLENDMODE_BLEND; }
    void plan(const DrawList& list, const Viewport& viewport);
    void add(const DrawItem& item, const TextureCache::Region& region, const Viewport& viewport);
    SDL_Color vertexColor(Color color) const;
    void flush();

    SDL_Renderer& renderer;
    SDL_BlendMode blendMode;
    TextureCache textures;
    std::vector<TextureCache::Region> regions;
    std::vector<Plan> plans;

    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace solvary
