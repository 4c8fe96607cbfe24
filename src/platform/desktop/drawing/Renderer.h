#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/desktop/Viewport.h"
#include "platform/desktop/drawing/TextureCache.h"

namespace solvary {

/// Turns a draw list into batches of triangles. Software OpenGL spends most of a frame shading pixels, so nothing is
/// drawn where a later opaque item covers it, and a frame drawn over the last one draws only where they differ; both
/// leave every pixel as it would be.
class Renderer {
public:
    Renderer(SDL_Renderer& renderer, TtfFonts& fonts, std::string rasterFolder);

    /// Draws the whole list.
    void render(const DrawList& list, const Viewport& viewport);

    /// Uploads the list's art and plans it. The list must live until `draw` or `keep`.
    void prepare(const DrawList& list, const Viewport& viewport);
    /// The boxes of window pixels where the list prepared differs from the one kept; nothing where it should rather
    /// be drawn whole: for the software renderer, a new size, new textures, or changes over most of the window.
    std::optional<std::vector<SDL_Rect>> changes() const;
    /// Draws the list prepared, all of it or only within the boxes. Where the rows drawn into run upward, clips are
    /// given to SDL mirrored within that height.
    void draw(const std::vector<SDL_Rect>* boxes, int mirroredHeight = 0);
    /// Takes the list prepared as the frame that the next ones are drawn over; `forget` leaves none.
    void keep();
    void forget() { kept.reset(); }

    /// The window's pixels that a part of the canvas covers.
    static SDL_Rect pixelsOf(const Rect& region, const Viewport& viewport);

private:
    /// What is known of an item before it is drawn, in window pixels.
    struct Plan {
        SDL_Rect clip{};
        /// As drawn, in window pixels.
        std::array<Vec2, 4> corners{};
        /// All that it may touch, within its clip.
        SDL_Rect reach{};
        /// The same, unless a later item hides it all or it is not drawn in this frame; then empty.
        SDL_Rect bounds{};
        /// What it leaves wholly opaque, within its clip.
        SDL_Rect opaque{};
        /// What it leaves as it was, in the middle of its art.
        SDL_Rect hole{};
        /// A later item that covers part of it, whose opaque box it is not drawn under; -1 for none.
        int coveredBy = -1;
    };

    bool isSoftware() const { return blendMode == SDL_BLENDMODE_BLEND; }
    void plan(const DrawList& list, const Viewport& viewport);
    /// Finds what later items hide of each item, for those that reach into the boxes; all when there are none.
    void cover(const std::vector<SDL_Rect>* boxes);
    void add(const DrawItem& item, const TextureCache::Region& region, const Viewport& viewport);
    SDL_Color vertexColor(Color color) const;
    /// Items of one texture, in the order drawn.
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_Rect bounds{};
        std::vector<std::size_t> items;
    };

    /// Puts the items of a run that reach into the piece into batches, in an order that leaves every pixel as the
    /// list's order would.
    void batch(std::size_t first, std::size_t end, const SDL_Rect& piece);
    /// The pixels that an item drawn as planned may touch, in a few boxes.
    static void addReach(const Plan& plan, std::vector<SDL_Rect>& boxes);
    /// What the items of a frame that are not in the other may have touched there.
    static void addChanges(const std::vector<Plan>& plans, const std::vector<bool>& changed, class Damage& damage);
    void drawRuns(const SDL_Rect& area, const std::function<void(SDL_Rect)>& clipTo);
    void flush();

    SDL_Renderer& renderer;
    SDL_BlendMode blendMode;
    TextureCache textures;
    std::vector<TextureCache::Region> regions;
    std::vector<Plan> plans;
    /// The items whose plans have an opaque box, in order.
    std::vector<std::size_t> opaqueItems;
    std::vector<Batch> batches;

    /// A frame as drawn.
    struct Frame {
        DrawList list;
        std::vector<TextureCache::Region> regions;
        std::vector<Plan> plans;
        Viewport viewport;
        std::uint64_t texturesDropped;  // set by keep(), with the rest
    };

    const DrawList* list = nullptr;
    Viewport viewport;
    std::optional<Frame> kept;

    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace solvary
