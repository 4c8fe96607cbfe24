#include <algorithm>
#include <unordered_set>

#include "platform/desktop/drawing/Art.h"
#include "platform/desktop/drawing/TextureCache.h"
#include "platform/desktop/drawing/TtfFonts.h"

// What the cache rasterises on its workers: a new screen's art side by side, and what animations show next.

namespace solvary {
namespace {

/// Fewer would not pay for the handing over.
constexpr std::size_t glyphsPerLane = 8;

}  // namespace

TextureCache::GlyphJobs::~GlyphJobs() {
    for (auto& job : jobs) {
        if (job.valid()) job.wait();
    }
}

void TextureCache::rasteriseTogether(const DrawList& list, float pixelsPerUnit) {
    std::vector<std::pair<Key, const DrawItem*>> missing;
    std::vector<Key> missingGlyphs;
    std::unordered_set<Key, KeyHash> seen;
    for (const DrawItem& item : list) {
        if (item.glyph == 0 && (!item.sprite || item.sprite.picture())) continue;
        const Key key = keyFor(item, pixelsPerUnit);
        if (entries.contains(key) || !seen.insert(key).second) continue;
        // A glyph rasterised earlier in this frame is only stored again.
        if (item.glyph != 0 && glyphsMade.contains(key)) continue;
        if (item.glyph != 0) {
            missingGlyphs.push_back(key);
        } else {
            missing.emplace_back(key, &item);
        }
    }
    if (missing.size() + missingGlyphs.size() < 2) return;
    // A sprite alone is left to be made in its turn, which lays the atlas out as it was before glyphs came aside.
    if (missing.size() < 2) missing.clear();

    std::vector<std::future<Prepared>> pictures;
    for (const auto& [key, item] : missing) {
        auto asked = askedAhead(key);
        pictures.push_back(asked ? std::move(*asked) : rasteriseAside(item->sprite, key, true));
    }
    // What the new art takes of the pages, with its margins; a glyph takes less than the square of its em.
    int newArea = 0;
    const auto addToPages = [&](int width, int height) {
        const SDL_Rect box{0, 0, width + 2, height + 2};
        if (isShared(box)) newArea += box.w * box.h;
    };
    for (const auto& [key, item] : missing) addToPages(key.width, key.height);
    for (const Key& key : missingGlyphs) addToPages(key.width, key.width);
    // The glyphs are begun last, to be taken first, as each job does several. Should this frame throw, they still end
    // before the fonts are used here again.
    GlyphJobs glyphs;
    rasteriseAside(std::move(missingGlyphs), glyphs);
    // Meanwhile a page that the new art will need is made: its pixels are cleared, a large share of such a frame's
    // time.
    if (newArea > 0 && pages.size() < pagesKept && (pages.empty() || newArea > pages.back().roomLeft())) {
        addSheet(true, pageSide, pageSide);
    }
    take(glyphs);
    // Stored in the list's order, so that the atlas is laid out alike at every run.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        entries.insert_or_assign(missing[i].first, store(pictures[i].get(), nullptr));
    }
}

void TextureCache::rasteriseAhead(const DrawList& list, float pixelsPerUnit) {
    for (const DrawItem& item : list) {
        if (item.glyph != 0 || !item.next.name()) continue;
        DrawItem next = item;
        next.sprite = item.next;
        const Key key = keyFor(next, pixelsPerUnit);
        if (entries.contains(key)) continue;
        if (const auto asked = ahead.find(key); asked != ahead.end()) {
            asked->second.askedAt = frame;
        } else {
            ahead.emplace(key, Ahead{rasteriseAside(next.sprite, key, false), frame});
        }
    }
    // What this frame no longer asks for is not shown next: its animation has stopped or moved on. A raster still
    // being made is dropped by its worker when done.
    std::erase_if(ahead, [&](const auto& asked) { return asked.second.askedAt < frame; });
}

void TextureCache::rasteriseAside(std::vector<Key> glyphs, GlyphJobs& made) {
    if (glyphs.empty()) return;
    const std::size_t lanes = std::clamp<std::size_t>(glyphs.size() / glyphsPerLane, 1, TtfFonts::lanes);
    // Each lane takes a stretch of the list, whose glyphs often share a size, which the fonts are set to.
    for (std::size_t lane = 0; lane < lanes; ++lane) {
        std::vector<Key> keys(glyphs.begin() + static_cast<std::ptrdiff_t>(glyphs.size() * lane / lanes),
                              glyphs.begin() + static_cast<std::ptrdiff_t>(glyphs.size() * (lane + 1) / lanes));
        auto job = [this, keys = std::move(keys), lane = static_cast<int>(lane)] {
            Glyphs rasterised;
            for (const Key& key : keys) rasterised.emplace_back(key, rasteriseGlyph(key, lane));
            return rasterised;
        };
        made.jobs.push_back(workers.run(std::move(job), true));
    }
}

void TextureCache::take(GlyphJobs& made) {
    for (auto& job : made.jobs) {
        for (auto& [key, glyph] : job.get()) glyphsMade.insert_or_assign(key, std::move(glyph));
    }
    made.jobs.clear();
}

std::future<TextureCache::Prepared> TextureCache::rasteriseAside(const Sprite& sprite, const Key& key, bool urgent) {
    auto job = [this, name = sprite.name(), key] {
        return art::readied(*name, key.variant, key.width, key.height, isPremultiplied(), rasters);
    };
    return workers.run(std::move(job), urgent);
}

std::optional<std::future<TextureCache::Prepared>> TextureCache::askedAhead(const Key& key) {
    const auto asked = ahead.find(key);
    if (asked == ahead.end()) return std::nullopt;
    std::future<Prepared> prepared = std::move(asked->second.prepared);
    ahead.erase(asked);
    return prepared;
}

TextureCache::Glyph TextureCache::rasteriseGlyph(const Key& key, int lane) {
    const auto [picture, offset] = fonts.rasterise(key.variant, key.width, key.height, lane);
    return {readied(picture), picture.width, picture.height, offset};
}

TextureCache::Prepared TextureCache::readied(const Picture& picture) const {
    return pixels::prepared(picture, isPremultiplied());
}

bool TextureCache::isPremultiplied() const {
    return blendMode != SDL_BLENDMODE_BLEND;
}

}  // namespace solvary
