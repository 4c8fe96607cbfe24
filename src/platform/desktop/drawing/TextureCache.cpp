#include "platform/desktop/drawing/TextureCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <thread>
#include <unordered_set>

#include "platform/Log.h"
#include "platform/desktop/drawing/Art.h"
#include "platform/desktop/drawing/Pixels.h"

namespace solvary {
namespace {

/// A page, and all large pictures together, may hold these many times the pixels of the canvas: at 1080 x 1920,
/// 10 MB and 6 MB. Art there is rasterised at four times the pixels, and what is kept counts towards the peak memory
/// once every screen has been seen; a frame animation of large pictures, such as the praise word's sparkle, would keep
/// many of its pictures after it has played.
constexpr float canvasesPerPage = 1.25f;
constexpr float canvasesOfLargeArt = 0.75f;
constexpr float minPageSide = 1024;
constexpr float maxPageSide = 4096;
/// Anything larger than this share of the page's side gets a texture of its own.
constexpr int pageSidesPerLargePicture = 5;
/// Should one frame need more pages than are kept, they are not dropped again and again.
constexpr std::uint64_t framesBetweenDrops = 120;
constexpr float maxSpriteSide = 4000;
constexpr float maxEm = 600;
/// Small things are rasterised larger than shown: filtered down they stay crisp between two pixels, and move smoothly.
constexpr float oversampling = 1.6f;
constexpr float oversampledUpTo = 112;
/// Large art is too costly to rasterise again for each step of a pop.
constexpr float largeArtSide = 256;
constexpr unsigned maxRasterThreads = 8;

/// A pop passes through every scale; it is served by a few rasters.
float scaleStep(float scale) {
    if (scale <= 0.4f) return 0.4f;
    if (scale <= 0.75f) return 0.7f;
    if (scale <= 1.3f) return 1;
    return scale <= 2.4f ? 2 : 3;
}

/// Light has no edges to keep sharp, and its gradients are the slowest art to rasterise.
float detailOf(const Sprite& sprite) {
    if (sprite == Sprite("ui/glow") || sprite == Sprite("fx/dock_glow")) return 0.25f;
    return sprite == Sprite("ui/rays") ? 0.6f : 1;
}

float oversamplingFor(float side) {
    return std::clamp(oversampledUpTo / side, 1.0f, oversampling);
}

/// Rounds up, by at most 3 %, so that a tween of a size does not make a raster for every frame.
int rasterSide(float side, float limit) {
    const auto whole = static_cast<unsigned>(side > 1 ? std::ceil(std::min(side, limit)) : 1);
    const unsigned step = std::max(1u, std::bit_floor(whole) / 32);
    return static_cast<int>((whole + step - 1) / step * step);
}

Vec2 toVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

bool TextureCache::Sheet::place(SDL_Rect& box, bool orOnATallerShelf) {
    const auto fits = [&](const Shelf& s) { return box.h <= s.height && s.used + box.w <= width; };
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return fits(s) && box.h * 4 >= s.height * 3; });
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (shelf == shelves.end() && top + box.h <= height && box.w <= width) {
        shelf = shelves.insert(shelf, {top, box.h, 0});
    }
    for (auto s = shelves.begin(); orOnATallerShelf && shelf == shelves.end() && s != shelves.end(); ++s) {
        if (fits(*s)) shelf = s;
    }
    if (shelf == shelves.end()) return false;
    box.x = shelf->used;
    box.y = shelf->top;
    shelf->used += box.w;
    return true;
}

int TextureCache::Sheet::roomLeft() const {
    const int bottom = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    const auto endOf = [this](int sum, const Shelf& shelf) { return sum + (width - shelf.used) * shelf.height; };
    return std::accumulate(shelves.begin(), shelves.end(), width * (height - bottom), endOf);
}

std::size_t TextureCache::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t prime = 1'000'003;
    return ((std::hash<const void*>()(key.source) * prime + key.variant) * prime + key.width) * prime + key.height;
}

TextureCache::TextureCache(SDL_Renderer& renderer, TtfFonts& fonts, SDL_BlendMode blendMode, std::string rasterFolder)
    : renderer(renderer),
      fonts(fonts),
      blendMode(blendMode),
      rasters(std::move(rasterFolder)),
      workers(std::clamp(std::thread::hardware_concurrency(), 1u, maxRasterThreads)) {}

void TextureCache::beginFrame(Vec2 canvasPixels) {
    const float canvas = canvasPixels.x * canvasPixels.y;
    pageSide = static_cast<int>(std::clamp(std::sqrt(canvas * canvasesPerPage), minPageSide, maxPageSide));
    if (pages.size() > pagesKept && frame >= pageDroppedAt + framesBetweenDrops) {
        drop(pages, std::ranges::min_element(pages.begin(), std::prev(pages.end()), {}, &Sheet::usesThisFrame));
        pageDroppedAt = frame;
    }

    // The large pictures made ahead take their room among the large pictures kept.
    float largeArea = 0;
    for (const auto& [key, asked] : ahead) {
        const SDL_Rect box{0, 0, key.width + 2, key.height + 2};
        if (!isShared(box)) largeArea += static_cast<float>(box.w * box.h);
    }
    const auto addArea = [](float sum, const Sheet& sheet) { return sum + static_cast<float>(sheet.area()); };
    // Those made ahead may fill the room alone, and then nothing kept is left to drop.
    while (!singles.empty() &&
           std::accumulate(singles.begin(), singles.end(), largeArea, addArea) > canvas * canvasesOfLargeArt) {
        const auto oldest = std::ranges::min_element(singles, {}, &Sheet::lastUsed);
        // What the last frame showed would only be rasterised again.
        if (oldest->lastUsed == frame) break;
        drop(singles, oldest);
    }
    for (Sheet& page : pages) page.usesLastFrame = std::exchange(page.usesThisFrame, 0);
    ++frame;
}

sdl::Texture TextureCache::pageToReuse() {
    // At most once a frame, as the art of the page given up is stored again at once.
    if (pages.size() < pagesKept || pageDroppedAt == frame) return nullptr;
    // A page that this frame has drawn from already must stay. Of the others, the one that it shows least makes room:
    // what this frame shows from the page given up is stored again.
    const auto least = std::ranges::min_element(pages, {}, [](const Sheet& page) {
        constexpr int most = std::numeric_limits<int>::max();
        return page.usesThisFrame > 0 ? std::pair{most, most} : std::pair{page.shownNow, page.usesLastFrame};
    });
    if (least->usesThisFrame > 0 || least->width != pageSide || least->height != pageSide) return nullptr;
    // What the page held is never drawn again: each picture is uploaded with its margin before it is shown.
    sdl::Texture texture = std::move(least->texture);
    drop(pages, least);
    pageDroppedAt = frame;
    return texture;
}

void TextureCache::drop(std::list<Sheet>& sheets, std::list<Sheet>::iterator sheet) {
    std::erase_if(entries, [&](const auto& entry) { return entry.second.sheet == &*sheet; });
    sheets.erase(sheet);
    ++dropped;
}

void TextureCache::prepare(const DrawList& list, float pixelsPerUnit) {
    const std::uint64_t storedBefore = stored;
    // Each picture counts once, as it does when stored.
    for (Sheet& page : pages) page.shownNow = 0;
    std::unordered_set<Key, KeyHash> shown;
    for (const DrawItem& item : list) {
        if (item.glyph == 0 && !item.sprite) continue;
        const Key key = keyFor(item, pixelsPerUnit);
        const auto found = entries.find(key);
        if (found != entries.end() && found->second.sheet && shown.insert(key).second) ++found->second.sheet->shownNow;
    }

    rasteriseTogether(list, pixelsPerUnit);
    // The rest one at a time, in the list's order. No page is then made or given up while the frame is drawn.
    const auto storeTheRest = [&](bool all) {
        for (const DrawItem& item : list) {
            if (item.glyph == 0 && !item.sprite) continue;
            // What a page given up held is left to be made again side by side.
            if (!all && pageDroppedAt == frame && !isAtHand(item, pixelsPerUnit)) continue;
            entryFor(item, pixelsPerUnit);
        }
    };
    storeTheRest(false);
    if (pageDroppedAt == frame) {
        rasteriseTogether(list, pixelsPerUnit);
        storeTheRest(true);
    }
    gatherText(list, pixelsPerUnit);
    glyphsMade.clear();
    rasteriseAhead(list, pixelsPerUnit);

    // A frame that stores nothing makes the next page ahead of need, once the newest is half full: clearing a page's
    // fresh pixels takes half a frame, which a frame that also stores new art cannot spare.
    if (stored == storedBefore && !pages.empty() && pages.size() < pagesKept &&
        pages.back().roomLeft() * 2 < pages.back().area()) {
        addSheet(true, pageSide, pageSide);
    }
}

bool TextureCache::isAtHand(const DrawItem& item, float pixelsPerUnit) const {
    const Key key = keyFor(item, pixelsPerUnit);
    return entries.contains(key) || (item.glyph != 0 ? glyphsMade.contains(key) : bool(item.sprite.picture()));
}

void TextureCache::gatherText(const DrawList& list, float pixelsPerUnit) {
    if (pages.size() < 2) return;
    // Pages are kept in the order made; a glyph with a texture of its own, a large one or one that found no room on a
    // page, is left alone.
    const auto ageOf = [this](const Sheet* sheet) {
        const auto page = std::ranges::find(pages, sheet, [](const Sheet& page) { return &page; });
        return page == pages.end() ? -1 : static_cast<int>(std::distance(pages.begin(), page));
    };
    // Calls `visit` with each glyph of a run of them that lies on more than one page, and the newest of those pages.
    const auto forEachToGather = [&](const auto& visit) {
        for (std::size_t first = 0, end = 0; first < list.size(); first = end) {
            end = first + 1;
            if (list[first].glyph == 0) continue;
            while (end < list.size() && list[end].glyph != 0) ++end;
            int newest = -1;
            bool mixed = false;
            for (std::size_t i = first; i < end; ++i) {
                const int age = ageOf(entryFor(list[i], pixelsPerUnit).sheet);
                if (age < 0) continue;
                mixed = mixed || (newest >= 0 && age != newest);
                newest = std::max(newest, age);
            }
            if (!mixed) continue;
            Sheet& onto = *std::next(pages.begin(), newest);
            for (std::size_t i = first; i < end; ++i) {
                if (!visit(list[i], onto)) break;
            }
        }
    };
    // A glyph that moves may leave an earlier run on two pages, so the runs are gathered again until none moves. Each
    // glyph only ever moves to a newer page.
    for (bool moved = true; moved;) {
        moved = false;
        // Those that move are rasterised again, side by side, first.
        std::vector<Key> again;
        std::unordered_set<Key, KeyHash> seen;
        forEachToGather([&](const DrawItem& item, const Sheet& onto) {
            const Key key = keyFor(item, pixelsPerUnit);
            const Sheet* sheet = entries.at(key).sheet;
            if (ageOf(sheet) >= 0 && sheet != &onto && !glyphsMade.contains(key) && seen.insert(key).second) {
                again.push_back(key);
            }
            return true;
        });
        GlyphJobs made;
        rasteriseAside(std::move(again), made);
        take(made);
        forEachToGather([&](const DrawItem& item, Sheet& onto) {
            const Key key = keyFor(item, pixelsPerUnit);
            Entry& entry = entries.at(key);
            if (ageOf(entry.sheet) < 0 || entry.sheet == &onto) return true;
            // What it leaves on the older page is not drawn again.
            Entry gathered = rasterise(item, key, &onto);
            if (!gathered.sheet) return false;
            entry = gathered;
            moved = true;
            return true;
        });
    }
}

TextureCache::Region TextureCache::regionFor(const DrawItem& item, float pixelsPerUnit) {
    const Entry& entry = entryFor(item, pixelsPerUnit);
    if (Sheet* sheet = entry.sheet) {
        sheet->lastUsed = frame;
        ++sheet->usesThisFrame;
    }
    return entry.region;
}

const TextureCache::Entry& TextureCache::entryFor(const DrawItem& item, float pixelsPerUnit) {
    const Key key = keyFor(item, pixelsPerUnit);
    auto found = entries.find(key);
    if (found == entries.end() || (item.sprite.picture() && found->second.picture.expired())) {
        found = entries.insert_or_assign(key, rasterise(item, key)).first;
    }
    return found->second;
}

TextureCache::Key TextureCache::keyFor(const DrawItem& item, float pixelsPerUnit) {
    Vec2 size = item.rasterSize * pixelsPerUnit;
    const bool large = std::max(size.x, size.y) > largeArtSide;
    size = size * (large ? detailOf(item.sprite) : scaleStep(item.scale));
    size = size * oversamplingFor(std::max(size.x, size.y));

    if (item.glyph != 0) {
        const int em = rasterSide(size.y, maxEm);
        const int outline = static_cast<int>(std::lround(item.outline * static_cast<float>(em)));
        return {nullptr, item.glyph, em, item.outline > 0 ? std::max(1, outline) : 0};
    }
    const Sprite& sprite = item.sprite;
    const void* source = sprite.picture() ? static_cast<const void*>(sprite.picture().get()) : sprite.name();
    return {source, sprite.ink(), rasterSide(size.x, maxSpriteSide), rasterSide(size.y, maxSpriteSide)};
}

TextureCache::Entry TextureCache::rasterise(const DrawItem& item, const Key& key, Sheet* onto) {
    if (item.glyph != 0) {
        auto made = glyphsMade.find(key);
        if (made == glyphsMade.end()) made = glyphsMade.emplace(key, rasteriseGlyph(key)).first;
        const Glyph& glyph = made->second;
        Entry entry = store(glyph.prepared, onto);
        const auto em = static_cast<float>(key.width);
        entry.region.box = {(glyph.offset - toVec2(0, glyph.height)) / em,
                            (glyph.offset + toVec2(glyph.width, 0)) / em};
        return entry;
    }
    if (const PicturePtr& picture = item.sprite.picture()) {
        Entry entry = store(pixels::shrunk(*picture, key.width, key.height), onto);
        entry.picture = picture;
        return entry;
    }
    if (auto asked = askedAhead(key)) return store(asked->get(), onto);
    return store(art::readied(*item.sprite.name(), key.variant, key.width, key.height, isPremultiplied(), rasters),
                 onto);
}

TextureCache::Entry TextureCache::store(const Picture& picture, Sheet* onto) {
    return store(readied(picture), onto);
}

TextureCache::Entry TextureCache::store(const Prepared& prepared, Sheet* onto) {
    const Picture& padded = prepared.padded;
    if (padded.pixels.empty()) return {};
    // Without its margin.
    const int width = padded.width - 2;
    const int height = padded.height - 2;

    SDL_Rect box{0, 0, padded.width, padded.height};
    Sheet* sheet = onto ? (onto->place(box, false) ? onto : nullptr) : sheetWithRoomFor(box);
    if (!sheet) return {};
    ++sheet->shownNow;
    ++stored;
    SDL_UpdateTexture(sheet->texture.get(), &box, padded.pixels.data(), padded.width * pixels::channels);

    const Vec2 texel{1 / static_cast<float>(sheet->width), 1 / static_cast<float>(sheet->height)};
    Entry entry{{sheet->texture.get(), toVec2(box.x + 1, box.y + 1) * texel, toVec2(width, height) * texel}, sheet};
    // The margin repeats the edges, so an opaque box that reaches an edge goes on into it. A sample reads the pixels
    // within half a pixel of it, and a whole one leaves room for rounding.
    const auto uv = [&](int x, int y) {
        return Vec2{static_cast<float>(x - 1) / static_cast<float>(width),
                    static_cast<float>(y - 1) / static_cast<float>(height)};
    };
    const Vec2 halfTexel{0.5f / static_cast<float>(width), 0.5f / static_cast<float>(height)};
    if (const SDL_Rect& opaque = prepared.opaque; opaque.w > 2 && opaque.h > 2) {
        entry.region.opaque = {uv(opaque.x + 1, opaque.y + 1), uv(opaque.x + opaque.w - 1, opaque.y + opaque.h - 1)};
    }
    // A sample half a texel or more outside the inked pixels reads none of them.
    if (const SDL_Rect& inked = prepared.inked; inked.w > 0) {
        entry.region.ink = {uv(inked.x, inked.y) - halfTexel, uv(inked.x + inked.w, inked.y + inked.h) + halfTexel};
    } else {
        entry.region.ink = {{1, 1}, {0, 0}};
    }
    // The same for what is clear, which an item leaves as it was.
    if (const SDL_Rect& clear = prepared.clear; clear.w > 2 && clear.h > 2) {
        entry.region.clear = {uv(clear.x + 1, clear.y + 1), uv(clear.x + clear.w - 1, clear.y + clear.h - 1)};
    }
    return entry;
}

bool TextureCache::isShared(const SDL_Rect& box) const {
    return std::max(box.w, box.h) <= pageSide / pageSidesPerLargePicture;
}

TextureCache::Sheet* TextureCache::sheetWithRoomFor(SDL_Rect& box) {
    bool shared = isShared(box);
    for (Sheet& page : pages) {
        if (shared && page.place(box, false)) return &page;
    }
    // Once the pages kept are full, the room at the end of a taller shelf is used before one is given up: shelves of
    // many heights reach the bottom of a page long before it is full.
    for (Sheet& page : pages) {
        if (shared && pages.size() >= pagesKept && page.place(box, true)) return &page;
    }
    // Once this frame has given up a page, one more would be made afresh, and clearing its pixels takes half a frame:
    // the picture has a texture of its own instead.
    if (shared && pageDroppedAt == frame && pages.size() >= pagesKept) shared = false;
    Sheet* sheet = shared ? addSheet(true, pageSide, pageSide) : addSheet(false, box.w, box.h);
    if (sheet) sheet->place(box, false);
    return sheet;
}

TextureCache::Sheet* TextureCache::addSheet(bool shared, int width, int height) {
    sdl::Texture texture = shared ? pageToReuse() : nullptr;
    if (!texture) {
        texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    }
    if (!texture) {
        log::error("No texture of {} x {} could be made: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), blendMode);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return &(shared ? pages : singles).emplace_back(Sheet{std::move(texture), width, height});
}

}  // namespace solvary
