#pragma once

#include <vector>

#include "platform/desktop/Viewport.h"
#include "platform/desktop/drawing/TextureCache.h"

namespace solvary {

/// Turns a draw list into batches of triangles.
class Renderer {
public:
    Renderer(SDL_Renderer& renderer, TtfFonts& fonts, std::string rasterFolder);

    void render(const DrawList& list, const Viewport& viewport);

    /// The window's pixels that a part of the canvas covers.
    static SDL_Rect pixelsOf(const Rect& region, const Viewport& viewport);

private:
    bool isSoftware() const { return blendMode == SDL_BLENDMODE_BLEND; }
    void add(const DrawItem& item, const TextureCache::Region& region, const Viewport& viewport);
    SDL_Color vertexColor(Color color) const;
    void flush();

    SDL_Renderer& renderer;
    SDL_BlendMode blendMode;
    TextureCache textures;
    std::vector<TextureCache::Region> regions;

    SDL_Texture* batchTexture = nullptr;
    Rect batchClip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace solvary
