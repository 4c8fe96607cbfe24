#pragma once

#include <cstdint>
#include <future>
#include <list>
#include <optional>
#include <unordered_map>

#include "platform/desktop/Sdl.h"
#include "platform/desktop/drawing/Pixels.h"
#include "platform/desktop/drawing/RasterCache.h"
#include "platform/desktop/drawing/Workers.h"
#include "platform/engine/DrawList.h"

namespace solvary {

class TtfFonts;

/// Rasterises sprites and glyphs on first use, at the size shown, and forgets what has long been out of sight.
/// Small ones share a few atlas pages, so that a frame needs few draw calls; the page least in use makes room.
class TextureCache {
public:
    struct Region {
        /// Null when there is nothing to draw.
        SDL_Texture* texture = nullptr;
        Vec2 uvOrigin;
        Vec2 uvSize;
        /// For a glyph: its box in ems, from the pen's place.
        Rect box;
        /// Where in the picture's own uv, (0, 0) to (1, 1), filtering reads only opaque pixels; empty if nowhere.
        Rect opaque{{1, 1}, {0, 0}};
        /// Where in the picture's own uv filtering reads any pixel that is not wholly clear; empty if nowhere.
        Rect ink{{0, 0}, {1, 1}};
        /// Where in the picture's own uv filtering reads only wholly clear pixels, around its middle; empty if nowhere.
        Rect clear{{1, 1}, {0, 0}};
    };

    /// Rasters are kept between runs in the folder, unless it is empty.
    TextureCache(SDL_Renderer& renderer, TtfFonts& fonts, SDL_BlendMode blendMode, std::string rasterFolder);

    /// Makes room, in proportion to the canvas. Regions handed out before this call are void after it.
    void beginFrame(Vec2 canvasPixels);
    /// Rasterises the list's art that is not cached yet. Sprites are made side by side, so that a new screen costs the
    /// time of its largest picture rather than of all of them; glyphs beside them, in a few lanes, each with fonts of
    /// its own. The next frames of animations are begun on the workers, to be ready when they show.
    void prepare(const DrawList& list, float pixelsPerUnit);
    Region regionFor(const DrawItem& item, float pixelsPerUnit);
    /// Counts the textures given up: a region equal to an earlier one may then hold other pixels.
    std::uint64_t texturesDropped() const { return dropped; }

private:
    /// One texture, filled in rows from the top.
    struct Sheet {
        struct Shelf {
            int top = 0, height = 0, used = 0;
        };

        /// On a shelf of about its height, or on a new one; or else, if asked, at the end of any taller one.
        bool place(SDL_Rect& box, bool orOnATallerShelf);
        int area() const { return width * height; }
        /// What no shelf holds yet, and what is left at the ends of the shelves.
        int roomLeft() const;

        sdl::Texture texture;
        int width = 0;
        int height = 0;
        std::vector<Shelf> shelves;
        std::uint64_t lastUsed = 0;
        int usesThisFrame = 0;
        int usesLastFrame = 0;
        /// How many of the pictures that the frame being prepared shows it holds.
        int shownNow = 0;
    };

    struct Key {
        /// The sprite's name or picture; null for a glyph.
        const void* source = nullptr;
        /// The ink, or the glyph.
        unsigned variant = 0;
        /// For a glyph: the em and the outline.
        int width = 0, height = 0;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry {
        Region region;
        Sheet* sheet = nullptr;
        /// Tells a picture from a later one at the same address.
        std::weak_ptr<const Picture> picture;
    };

    using Prepared = pixels::Prepared;

    struct Glyph {
        Prepared prepared;
        /// As rasterised, without the margin.
        int width = 0, height = 0;
        Vec2 offset;
    };

    using Glyphs = std::vector<std::pair<Key, Glyph>>;

    /// Waits for glyphs being rasterised aside, should a frame throw: they are rasterised with fonts used here too.
    struct GlyphJobs {
        GlyphJobs() = default;
        GlyphJobs(const GlyphJobs&) = delete;
        GlyphJobs& operator=(const GlyphJobs&) = delete;
        ~GlyphJobs();

        std::vector<std::future<Glyphs>> jobs;
    };

    /// A sprite rasterised before it is shown.
    struct Ahead {
        std::future<Prepared> prepared;
        std::uint64_t askedAt = 0;
    };

    /// The pages kept: past them, the page that a frame shows least makes room.
    static constexpr std::size_t pagesKept = 2;

    static Key keyFor(const DrawItem& item, float pixelsPerUnit);
    /// Begins the sprite's raster on a worker.
    std::future<Prepared> rasteriseAside(const Sprite& sprite, const Key& key, bool urgent);
    /// Takes the raster begun for the key ahead of its frame, if any.
    std::optional<std::future<Prepared>> askedAhead(const Key& key);
    /// Begins the glyphs' rasters on the workers, shared among the fonts' lanes.
    void rasteriseAside(std::vector<Key> glyphs, GlyphJobs& made);
    /// Keeps what they made for `rasterise` to store.
    void take(GlyphJobs& made);
    /// Rasterises what the list shows and the cache lacks, side by side, and stores the sprites in the list's order;
    /// the glyphs wait to be stored in the list's order.
    void rasteriseTogether(const DrawList& list, float pixelsPerUnit);
    /// Begins the rasters of the sprites that the list's animations show next.
    void rasteriseAhead(const DrawList& list, float pixelsPerUnit);
    /// Moves the glyphs of each run of them in the list onto the newest page that any of them lies on, as far as it
    /// has room. The letters of a word overlap, so they are drawn in order, and each change of page between two of
    /// them would cost a draw.
    void gatherText(const DrawList& list, float pixelsPerUnit);
    const Entry& entryFor(const DrawItem& item, float pixelsPerUnit);
    /// Stored, or rasterised this frame, or a picture at hand.
    bool isAtHand(const DrawItem& item, float pixelsPerUnit) const;
    /// On the sheet given, or else on any with room.
    Entry rasterise(const DrawItem& item, const Key& key, Sheet* onto = nullptr);
    Entry store(const Picture& picture, Sheet* onto = nullptr);
    /// All of `store` that needs no texture: safe on any thread.
    Prepared readied(const Picture& picture) const;
    bool isPremultiplied() const;
    Entry store(const Prepared& prepared, Sheet* onto);
    Glyph rasteriseGlyph(const Key& key, int lane = 0);
    Sheet* sheetWithRoomFor(SDL_Rect& box);
    bool isShared(const SDL_Rect& box) const;
    /// Null when no texture could be made.
    Sheet* addSheet(bool shared, int width, int height);
    /// Once the pages kept are full, the least used of them gives its texture for the next one, which saves making
    /// one and the memory of one more.
    sdl::Texture pageToReuse();
    void drop(std::list<Sheet>& sheets, std::list<Sheet>::iterator sheet);

    SDL_Renderer& renderer;
    TtfFonts& fonts;
    SDL_BlendMode blendMode;
    RasterCache rasters;
    std::list<Sheet> pages;
    /// One for each large picture.
    std::list<Sheet> singles;
    std::unordered_map<Key, Entry, KeyHash> entries;
    /// The glyphs that `prepare` has rasterised, until it ends: a page given up, or a run of text gathered, stores
    /// some again.
    std::unordered_map<Key, Glyph, KeyHash> glyphsMade;
    std::unordered_map<Key, Ahead, KeyHash> ahead;
    int pageSide = 0;
    std::uint64_t pageDroppedAt = 0;
    std::uint64_t frame = 0;
    std::uint64_t dropped = 0;
    /// Pictures stored so far.
    std::uint64_t stored = 0;
    /// Last, so that they stop before what their jobs use is gone.
    Workers workers;
};

}  // namespace solvary
