#include "platform/desktop/drawing/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "platform/desktop/drawing/Damage.h"
#include "platform/desktop/drawing/PixelBoxes.h"

namespace solvary {
namespace {

using namespace boxes;

constexpr SDL_Color sideBarColor{0x06, 0x09, 0x1F, 0xFF};
constexpr std::array<Vec2, 4> wholeSprite{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
/// Each piece of an item drawn around a cover costs a draw and the tiles along its edges:
/// worth it only for this many pixels or more, and for a cover over at least a quarter of the item.
constexpr int worthAPiece = 128 * 128;
constexpr int shareWorthCutting = 4;
/// Each box of changes costs a pass over the items that reach into it; beyond this share of the window's pixels a
/// whole frame costs less.
constexpr std::size_t mostDamageBoxes = 8;
constexpr double mostOfTheWindow = 0.75;
constexpr int bandsOfATurnedItem = 4;
constexpr std::size_t mostPiecesOfAChange = 8;
/// How far back an item looks for a batch of its own texture. Rows of a list alternate between their art and their
/// text: each draw costs the software driver some 64 KB, and a list of 300 rows would take one for each.
constexpr long batchesLookedBack = 8;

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

/// The corners as drawn, in window pixels.
std::array<Vec2, 4> cornersOf(const DrawItem& item, const TextureCache::Region& region, const Viewport& viewport) {
    std::array<Vec2, 4> corners = item.glyph != 0 ? glyphCorners(item.corners, region.box) : item.corners;
    for (Vec2& corner : corners) corner = viewport.toPixel(corner);
    return corners;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& renderer, TtfFonts& fonts, std::string rasterFolder)
    : renderer(renderer),
      blendMode(chooseBlendMode(renderer)),
      textures(renderer, fonts, blendMode, std::move(rasterFolder)) {}

void Renderer::render(const DrawList& list, const Viewport& viewport) {
    prepare(list, viewport);
    draw(nullptr);
}

void Renderer::prepare(const DrawList& list, const Viewport& viewport) {
    this->list = &list;
    this->viewport = viewport;
    textures.beginFrame(viewport.canvasSize() * viewport.pixelsPerUnit());

    // All uploads come first: one in the midst of drawing would wait for everything drawn before it.
    textures.prepare(list, viewport.pixelsPerUnit());
    regions.clear();
    for (const DrawItem& item : list) {
        regions.push_back(isTextured(item) ? textures.regionFor(item, viewport.pixelsPerUnit())
                                           : TextureCache::Region());
    }
    plan(list, viewport);
}

std::optional<std::vector<SDL_Rect>> Renderer::changes() const {
    if (isSoftware() || !kept || kept->viewport != viewport || kept->texturesDropped != textures.texturesDropped()) {
        return std::nullopt;
    }
    // The same art drawn from another place in the atlas may round otherwise.
    const auto same = [this](std::size_t last, std::size_t next) {
        const TextureCache::Region& was = kept->regions[last];
        const TextureCache::Region& is = regions[next];
        return kept->list[last] == (*list)[next] && was.texture == is.texture && was.uvOrigin == is.uvOrigin &&
               was.uvSize == is.uvSize && was.box == is.box;
    };
    std::vector<bool> gone(kept->list.size());
    std::vector<bool> added(list->size());
    findChanges(
        kept->list.size(), list->size(), same, [&](std::size_t last) { gone[last] = true; },
        [&](std::size_t next) { added[next] = true; });
    Damage damage;
    addChanges(kept->plans, gone, damage);
    addChanges(plans, added, damage);
    auto boxes = damage.boxes(mostDamageBoxes);
    long area = 0;
    for (const SDL_Rect& box : boxes) area += areaOf(box);
    if (area > mostOfTheWindow * static_cast<double>(viewport.width) * viewport.height) return std::nullopt;
    return boxes;
}

void Renderer::keep() {
    // Assigned member by member, which reuses the room of the last frame.
    if (!kept) kept.emplace();
    kept->list = *list;
    kept->regions = regions;
    kept->plans = plans;
    kept->viewport = viewport;
    kept->texturesDropped = textures.texturesDropped();
}

void Renderer::addChanges(const std::vector<Plan>& plans, const std::vector<bool>& changed, Damage& damage) {
    // Where an item that is in both frames hides all under it, a change under it shows in neither.
    std::vector<SDL_Rect> covers;
    std::vector<SDL_Rect> reach;
    for (std::size_t i = plans.size(); i-- > 0;) {
        const Plan& plan = plans[i];
        if (!changed[i]) {
            if (!isEmpty(plan.opaque)) covers.push_back(plan.opaque);
            continue;
        }
        reach.clear();
        addReach(plan, reach);
        for (const SDL_Rect& box : reach) {
            for (const SDL_Rect& piece : around(box, plan.hole)) {
                for (const SDL_Rect& shown : uncovered(piece, covers, mostPiecesOfAChange)) damage.add(shown);
            }
        }
    }
}

void Renderer::addReach(const Plan& plan, std::vector<SDL_Rect>& boxes) {
    const auto& corners = plan.corners;
    const bool upright = corners[0].y == corners[1].y && corners[2].y == corners[3].y;
    if (upright || plan.reach.h < bandsOfATurnedItem) {
        boxes.push_back(plan.reach);
        return;
    }
    // A turned item covers much less than the box around it: it is taken in bands, each as wide as the item's edges
    // reach within it, and a pixel further.
    for (int band = 0; band < bandsOfATurnedItem; ++band) {
        const int top = plan.reach.y + plan.reach.h * band / bandsOfATurnedItem;
        const int bottom = plan.reach.y + plan.reach.h * (band + 1) / bandsOfATurnedItem;
        const float low = static_cast<float>(top) - 1;
        const float high = static_cast<float>(bottom) + 1;
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vec2 from = corners[i];
            Vec2 to = corners[(i + 1) % corners.size()];
            if (from.y > to.y) std::swap(from, to);
            if (to.y < low || from.y > high) continue;
            const auto xAt = [&](float y) {
                return to.y == from.y
                           ? from.x
                           : from.x + (to.x - from.x) * (std::clamp(y, from.y, to.y) - from.y) / (to.y - from.y);
            };
            for (const float x : {xAt(low), xAt(high)}) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (left > right) continue;
        const int first = static_cast<int>(std::floor(left)) - 1;
        const SDL_Rect box =
            intersection({first, top, static_cast<int>(std::ceil(right)) + 1 - first, bottom - top}, plan.reach);
        if (!isEmpty(box)) boxes.push_back(box);
    }
}

void Renderer::draw(const std::vector<SDL_Rect>* boxes, int mirroredHeight) {
    cover(boxes);
    const auto clipTo = [&](SDL_Rect box) {
        if (mirroredHeight > 0) box.y = mirroredHeight - box.y - box.h;
        SDL_RenderSetClipRect(&renderer, &box);
    };
    SDL_SetRenderDrawColor(&renderer, sideBarColor.r, sideBarColor.g, sideBarColor.b, sideBarColor.a);
    const SDL_Rect window{0, 0, viewport.width, viewport.height};
    if (!boxes) {
        SDL_RenderSetClipRect(&renderer, nullptr);
        SDL_RenderClear(&renderer);
    }
    // Each box is drawn from the side bars' colour up, or from an opaque item over all of it, so that boxes may
    // overlap.
    for (std::size_t box = 0; box < (boxes ? boxes->size() : 1); ++box) {
        const SDL_Rect& area = boxes ? (*boxes)[box] : window;
        const auto coversTheBox = [&](const Plan& plan) { return contains(plan.opaque, area); };
        if (boxes && std::ranges::none_of(plans, coversTheBox)) {
            clipTo(area);
            SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(&renderer, &window);
            SDL_SetRenderDrawBlendMode(&renderer, blendMode);
        }
        drawRuns(area, clipTo);
    }
}

void Renderer::drawRuns(const SDL_Rect& area, const std::function<void(SDL_Rect)>& clipTo) {
    // Items under the same clip and the same cover are drawn together, in each piece of the clip that is not covered.
    const auto hidden = [this](std::size_t i) { return isEmpty(plans[i].bounds); };
    for (std::size_t first = 0, end = 0; first < list->size(); first = end) {
        const Plan& run = plans[first];
        end = first + 1;
        if (hidden(first)) continue;
        for (; end < list->size(); ++end) {
            if (!hidden(end) && (!(plans[end].clip == run.clip) || plans[end].coveredBy != run.coveredBy)) break;
        }
        const auto pieces = run.coveredBy < 0 ? std::vector{run.clip}
                                              : around(run.clip, plans[static_cast<std::size_t>(run.coveredBy)].opaque);
        for (const SDL_Rect& whole : pieces) {
            const SDL_Rect piece = intersection(whole, area);
            if (isEmpty(piece)) continue;
            clipTo(piece);
            batch(first, end, piece);
            for (const Batch& batch : batches) {
                for (const std::size_t i : batch.items) add((*list)[i], regions[i], viewport);
            }
            flush();
        }
    }
}

void Renderer::plan(const DrawList& list, const Viewport& viewport) {
    plans.assign(list.size(), {});
    opaqueItems.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        const TextureCache::Region& region = regions[i];
        Plan& plan = plans[i];
        plan.clip = pixelsOf(item.clip, viewport);
        const auto& corners = plan.corners = cornersOf(item, region, viewport);
        const bool upright = corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
                             corners[0].x == corners[3].x && corners[1].x == corners[2].x;
        const auto& uv = item.glyph != 0 ? wholeSprite : item.uv;
        const bool uprightUv = uv[0].y == uv[1].y && uv[2].y == uv[3].y && uv[0].x == uv[3].x && uv[1].x == uv[2].x;
        constexpr float everywhere = 1e9f;
        const Rect all{{-everywhere, -everywhere}, {everywhere, everywhere}};
        // The software renderer moves corners to whole pixels, and widens the lines of sliced sprites.
        const bool exact = !isSoftware() && upright && uprightUv && (!isTextured(item) || region.texture);
        if (exact) {
            // Glyphs and much art have clear margins, which would otherwise count as overlapping their neighbours.
            const Rect ink = isTextured(item) ? region.ink : all;
            const auto [left, right] = inkSpan(corners[0], corners[1], uv[0], uv[1], ink.min.x, ink.max.x, &Vec2::x);
            const auto [top, bottom] = inkSpan(corners[0], corners[3], uv[0], uv[3], ink.min.y, ink.max.y, &Vec2::y);
            plan.reach = intersection({left, top, right - left, bottom - top}, plan.clip);
        } else {
            plan.reach = boundsOf(corners, plan.clip);
        }

        if (item.sprite && item.uv == wholeSprite && region.clear.min.x < region.clear.max.x) {
            plan.hole = intersection(holeOf(corners, region.clear), plan.reach);
        }

        // Only an upright quad of an opaque tint, or of art where it is opaque, hides what lies under it.
        const bool tintOpaque = vertexColor(item.top).a == 255 && vertexColor(item.bottom).a == 255;
        if (!exact || item.glyph != 0 || !tintOpaque) continue;
        const Rect art = isTextured(item) ? region.opaque : all;
        const auto [left, right] = opaqueSpan(corners[0], corners[1], uv[0], uv[1], art.min.x, art.max.x, &Vec2::x);
        const auto [top, bottom] = opaqueSpan(corners[0], corners[3], uv[0], uv[3], art.min.y, art.max.y, &Vec2::y);
        plan.opaque = intersection({left, top, right - left, bottom - top}, plan.clip);
        if (!isEmpty(plan.opaque)) opaqueItems.push_back(i);
    }
}

void Renderer::cover(const std::vector<SDL_Rect>* boxes) {
    // Each item is drawn around the later opaque box that covers most of it, where that saves enough, and not at all
    // where one covers all of it, or where it reaches none of the boxes.
    const auto inABox = [boxes](const SDL_Rect& reach) {
        return !boxes || std::ranges::any_of(*boxes, [&](const SDL_Rect& box) { return overlaps(box, reach); });
    };
    for (std::size_t i = 0; i < plans.size(); ++i) {
        Plan& plan = plans[i];
        plan.bounds = inABox(plan.reach) ? plan.reach : SDL_Rect{};
        plan.coveredBy = -1;
        long covered = std::max<long>(worthAPiece, areaOf(plan.bounds) / shareWorthCutting) - 1;
        for (auto later = std::ranges::upper_bound(opaqueItems, i); later != opaqueItems.end() && !isEmpty(plan.bounds);
             ++later) {
            const SDL_Rect& box = plans[*later].opaque;
            if (contains(box, plan.bounds)) plan.bounds = {};
            const SDL_Rect overlap = intersection(box, plan.bounds);
            if (areaOf(overlap) > covered) {
                covered = areaOf(overlap);
                plan.coveredBy = static_cast<int>(*later);
            }
        }
        if (isEmpty(plan.bounds)) plan.coveredBy = -1;
    }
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
    const bool isGlyph = item.glyph != 0;
    if (isTextured(item) && !region.texture) return;
    if (region.texture != batchTexture) flush();
    batchTexture = region.texture;

    const auto corners = cornersOf(item, region, viewport);
    auto uvs = isGlyph ? wholeSprite : item.uv;
    if (item.sprite && isSoftware()) widenLines(uvs, item.rasterSize * viewport.pixelsPerUnit());
    const std::array colors{vertexColor(item.top), vertexColor(item.bottom)};
    const auto first = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 pixel = corners[i];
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

void Renderer::batch(std::size_t first, std::size_t end, const SDL_Rect& piece) {
    batches.clear();
    for (std::size_t i = first; i < end; ++i) {
        const SDL_Rect& bounds = plans[i].bounds;
        if (!overlaps(bounds, piece)) continue;
        // An item may join an earlier batch of its texture if it overlaps nothing drawn since.
        SDL_Texture* texture = regions[i].texture;
        auto joins = batches.end();
        for (auto later = batches.rbegin(); later != batches.rend() && later - batches.rbegin() < batchesLookedBack;
             ++later) {
            if (later->texture == texture) {
                joins = std::prev(later.base());
                break;
            }
            // The box around a batch's items may reach far; the items themselves decide.
            const auto overlapsItem = [&](std::size_t item) { return overlaps(plans[item].bounds, bounds); };
            if (overlaps(later->bounds, bounds) && std::ranges::any_of(later->items, overlapsItem)) break;
        }
        if (joins == batches.end()) joins = batches.insert(batches.end(), Batch{texture, bounds, {}});
        SDL_UnionRect(&joins->bounds, &bounds, &joins->bounds);
        joins->items.push_back(i);
    }
}

void Renderer::flush() {
    if (vertices.empty()) return;
    SDL_RenderGeometry(&renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

}  // namespace solvary
