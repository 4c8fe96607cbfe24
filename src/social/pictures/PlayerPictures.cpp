/*
 * Turns stored ids, links and avatar numbers into sprites and addresses, and addresses into round
 * portraits. A social picture is looked up in the disk cache by the id in its address; on a miss
 * it is fetched, decoded, written to the cache uncut and then cut to a disc. `load` does this
 * through callbacks tied to an owner, `loadNow` in one blocking pass. Other web pictures take the
 * same route but are not cached.
 */
#include "social/pictures/PlayerPictures.h"

#include <algorithm>
#include <array>

#include "foundation/state/Constants.h"
#include "foundation/state/Countries.h"
#include "foundation/util/ImageCacheManager.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/services/FacebookSdk.h"
#include "social/sync/SocialIdCipher.h"

namespace solvary::player_pictures {
namespace {

constexpr int portraitSide = 160;
/// Hosts answer a missing picture with a tiny stand-in.
constexpr std::size_t mostBytesOfStandIn = 1000;
// 2 << 20 is 2,097,152 bytes, the cap on a downloaded body.
constexpr std::size_t mostBytes = 2 << 20;

/// Whose social picture this is; empty for any other address. Only the network's own host can vouch for an id,
/// or one player's address could fill another player's cache file.
std::string socialIdOf(std::string_view address) {
    const std::string host = Constants::graphUrl("");
    if (address.starts_with(host)) address.remove_prefix(host.size());
    // With the host removed, a social picture begins with a slash, while a link to another host
    // still begins with its scheme and is turned away. "/123/picture?width=128" gives `end` = 4
    // and the id "123"; "/123/photos" gives an empty id.
    if (!address.starts_with('/')) return {};
    const auto end = address.find('/', 1);
    const bool isPicture = end != address.npos && address.substr(end).starts_with("/picture?");
    return isPicture ? std::string(address.substr(1, end - 1)) : "";
}

/// How much of each pixel of a portrait lies inside its disc, row by row.
const std::array<float, portraitSide * portraitSide>& disc() {
    // Built once, on first use. Initialising a local static is thread-safe, which matters because
    // portraits are cut on workers.
    static const auto covered = [] {
        constexpr float radius = portraitSide / 2.0f;
        std::array<float, portraitSide * portraitSide> inside{};
        for (int y = 0; y < portraitSide; ++y) {
            for (int x = 0; x < portraitSide; ++x) {
                // Measured from the pixel's centre, so the rim is smoothed: at x = 0, y = 79 the
                // distance is about 79.5, which leaves 0.5 of the pixel. A corner pixel clamps to
                // 0, the middle to 1.
                inside[y * portraitSide + x] =
                    std::clamp(radius - distance({x + 0.5f, y + 0.5f}, {radius, radius}), 0.0f, 1.0f);
            }
        }
        return inside;
    }();
    return covered;
}

/// The middle square, scaled to a portrait's size and cut to a disc.
PicturePtr portrait(const Picture& source) {
    // The source must hold four bytes per pixel, with alpha last.
    constexpr std::size_t channels = 4;
    const int side = std::min(source.width, source.height);
    const int left = (source.width - side) / 2;
    const int top = (source.height - side) / 2;
    std::array<std::size_t, portraitSide> columns{};
    for (int x = 0; x < portraitSide; ++x) {
        // Nearest pixel, rounded down. For a 200 x 300 source, `side` is 200, `left` 0 and `top`
        // 50; x = 159 reads column 198, so the index stays inside the square. A source smaller
        // than the portrait repeats pixels.
        const int column = left + x * side / portraitSide;
        columns[x] = static_cast<std::size_t>(column);
    }

    auto result = std::make_shared<Picture>(Picture{portraitSide, portraitSide});
    result->pixels.resize(std::size_t{portraitSide} * portraitSide * channels);
    std::uint8_t* to = result->pixels.data();
    const float* inside = disc().data();
    for (int y = 0; y < portraitSide; ++y) {
        const int sourceRow = top + y * side / portraitSide;
        const std::uint8_t* row =
            &source.pixels[static_cast<std::size_t>(sourceRow) * static_cast<std::size_t>(source.width) * channels];
        for (int x = 0; x < portraitSide; ++x, to += channels, ++inside) {
            const std::uint8_t* pixel = row + columns[x] * channels;
            to[0] = pixel[0];
            to[1] = pixel[1];
            to[2] = pixel[2];
            // Only alpha is scaled, so transparency already in the source is kept.
            to[3] = static_cast<std::uint8_t>(pixel[3] * *inside);
        }
    }
    return result;
}

// Takes the picture before the disc is cut, since JPEG has no alpha; a portrait is therefore cut
// anew at each read. A failed write is only logged, and the caller still gets its picture.
void keep(const std::string& socialId, const Picture& picture) {
    try {
        files::write(ImageCacheManager::pathFor(socialId), Pictures::instance().encodeJpeg(picture));
    } catch (const std::exception& exception) {
        log::warn("A picture could not be cached: {}", exception.what());
    }
}

/// From hosts that players name, which may be slow or answer with anything.
HttpRequest pictureRequest(std::string url) {
    return {.url = std::move(url),
            .maxBytes = mostBytes,
            .publicHostsOnly = setting("pictures.privateHosts") != "true",
            .isDownload = true};
}

}  // namespace

int avatarIndex(std::string_view avatar) {
    const int index = text::toInt(avatar).value_or(0);
    return index >= 0 && index < avatarCount ? index : -1;
}

Sprite avatar(std::string_view avatar) {
    const int index = avatarIndex(avatar);
    // The empty text is tested apart because `avatarIndex` answers 0 for it, which would pick a
    // real avatar. "11" is the last one that exists; "12" gives the placeholder.
    return avatar.empty() || index < 0 ? Sprite(placeholder) : Sprite("avatars/" + std::to_string(index));
}

Sprite getUserFlag(std::string_view country) {
    const auto* known = findCountryByName(country);
    return known ? Sprite::flag(known->code) : Sprite("ui/flag_unknown");
}

std::string address(const std::string& storedFacebookId, const std::string& userImgUrl, std::string_view size) {
    const auto socialId = getFacebookId(storedFacebookId);
    if (!socialId.empty()) return "/" + urlEncoded(socialId) + "/picture?" + std::string(size);
    // The player's own link must pass as a web address, because `load` reads a leading slash as a
    // Graph path. An empty result makes `PlayerPicture` fall back on its sprite.
    return isWebAddress(userImgUrl) ? userImgUrl : "";
}

std::string ownAddress(const BaseProfile& profile) {
    return profile.getNewImageUrl(urlEncoded(getFacebookId(profile.facebookId)));
}

std::string webAddress(const std::string& storedFacebookId) {
    const auto socialId = getFacebookId(storedFacebookId);
    return socialId.empty() ? "" : Constants::graphUrl("/" + urlEncoded(socialId) + "/picture?height=128&width=128");
}

PicturePtr loadNow(const std::string& address) {
    const auto socialId = socialIdOf(address);
    if (!socialId.empty()) {
        // A kept file settles the answer: if it is too small or does not decode, the result is
        // null and no request is made.
        if (auto kept = files::read(ImageCacheManager::pathFor(socialId))) {
            const PicturePtr picture = kept->size() > mostBytesOfStandIn ? Pictures::instance().decode(*kept) : nullptr;
            return picture ? portrait(*picture) : nullptr;
        }
    }
    const HttpRequest request = pictureRequest(address.starts_with('/') ? Constants::graphUrl(address) : address);
    // Also ends the call for an empty address.
    if (!isWebAddress(request.url)) return nullptr;
    const HttpResponse response = Http::instance().perform(request);
    if (!response.ok() || response.body.size() <= mostBytesOfStandIn) return nullptr;
    const PicturePtr picture = Pictures::instance().decode(response.body);
    if (!picture) return nullptr;
    if (!socialId.empty()) keep(socialId, *picture);
    return portrait(*picture);
}

void load(const Owner& owner, const std::string& address, std::function<void(PicturePtr)> onLoaded) {
    // The portrait is cut on the worker that decodes the picture, and only it comes back to this thread: a list
    // full of pictures holds up no frame.
    const auto show = owner.guarded([onLoaded](const PicturePtr& picture) {
        if (picture) onLoaded(picture);
    });
    const auto socialId = socialIdOf(address);
    if (!socialId.empty()) {
        if (auto kept = files::read(ImageCacheManager::pathFor(socialId))) {
            // Returning without a callback leaves on screen whatever the caller put there before
            // loading.
            if (kept->size() <= mostBytesOfStandIn) return;
            const auto cut = [](const PicturePtr& picture) { return portrait(*picture); };
            return Pictures::instance().decodeSmall(std::move(*kept), portraitSide, cut, show);
        }
    }

    // The shrunk picture is what is kept, there too: under its own id also when it comes too late to be shown.
    const auto keepAndCut = [socialId](const PicturePtr& picture) {
        // Not guarded by the owner, unlike `show`, so it captures the id by value and touches
        // nothing of the caller's.
        if (!socialId.empty()) keep(socialId, *picture);
        return portrait(*picture);
    };
    const auto getImageCallback = [keepAndCut, show](std::string bytes) {
        Pictures::instance().decodeSmall(std::move(bytes), portraitSide, keepAndCut, show);
    };
    if (isWebAddress(address)) {
        Http::instance().send(pictureRequest(address), [getImageCallback](const HttpResponse& response) {
            if (response.ok() && response.body.size() > mostBytesOfStandIn) getImageCallback(response.body);
        });
    } else if (!socialId.empty()) {
        // Reached only by a path from which an id could be read; an empty address or any other
        // path requests nothing.
        facebook().graphGet(address, [getImageCallback](const FacebookSdk::Reply& reply) {
            if (reply.error.empty()) getImageCallback(reply.body);
        });
    }
}

}  // namespace solvary::player_pictures
