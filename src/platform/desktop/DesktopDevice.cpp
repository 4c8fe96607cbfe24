/*
 * Answers the game's device calls on a desktop through SDL and the C library. The description is
 * built once, in the constructor, from an id file in the data folder and the locale variables, so
 * that folder must be settled before a device is made. Links go to the system and shares to the
 * clipboard, with showNotice telling the player how most of them ended.
 */
#include "platform/desktop/DesktopDevice.h"

#include <malloc.h>

#include <algorithm>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/desktop/Sdl.h"

namespace solvary {
namespace {

constexpr const char* linkUnavailable = "This link is not available.";

std::string_view systemLocale() {
    // The first variable that is set and not empty decides; an empty one counts as unset.
    for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
        if (const char* value = SDL_getenv(variable); value && *value) return value;
    }
    return {};
}

/// Names this installation, not the computer, and outlives the clearing of the preferences.
std::string installationId() {
    const std::string path = dataPath("device_id");
    // An empty file counts as no id, and a new one takes its place.
    if (const auto stored = files::read(path); stored && !stored->empty()) return *stored;
    std::string id = chance().guid();
    attempt([&] { files::write(path, id); });
    return id;
}

}  // namespace

bool isWebOrMailLink(std::string_view url) {
    // Without a colon the scheme is the whole text, so a bare "https" fails the size test below.
    const std::string scheme = text::lower(url.substr(0, url.find(':')));
    return scheme.size() < url.size() && (scheme == "https" || scheme == "http" || scheme == "mailto") &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

std::string countryOfLocale(std::string_view locale) {
    // "sr_RS@latin" is cut to "sr_RS" and gives "RS"; "es_419" gives nothing, as its second part
    // has three characters.
    const auto parts = text::split(locale.substr(0, locale.find_first_of(".@")), '_');
    return parts.size() == 2 && parts[1].size() == 2 ? text::upper(parts[1]) : std::string();
}

DesktopDevice::DesktopDevice()
    : description{.uniqueId = installationId(), .localeCountry = countryOfLocale(systemLocale())} {}

std::size_t DesktopDevice::heapBytes() const {
    // Large blocks are mapped outside the arenas and counted only in hblkhd, so both figures are
    // needed.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void DesktopDevice::openUrl(const std::string& url) {
    if (url.empty()) return showNotice(linkUnavailable);
    if (!isWebOrMailLink(url)) {
        log::warn("Only web and mail links are opened, not {}", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        log::warn("The link {} could not be opened: {}", url, SDL_GetError());
        showNotice(linkUnavailable);
    }
}

void DesktopDevice::share(const ShareRequest& request) {
    if (request.text.empty() && request.path.empty()) return showNotice(linkUnavailable);
    // Text wins over the path when a request has both; the notice still names the file.
    setClipboard(request.text.empty() ? request.path : request.text);
    showNotice(request.path.empty() ? "Copied to the clipboard."
                                    : "Copied to the clipboard. The file is " + request.path);
}

void DesktopDevice::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string DesktopDevice::clipboard() const {
    const sdl::Handle<char, SDL_free> pasted(SDL_GetClipboardText());
    return pasted ? text::encode(text::decode(pasted.get())) : std::string();
}

void DesktopDevice::quit() {
    // This only queues the event: the caller runs on, and FrameLoop ends when it next polls.
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

}  // namespace solvary
