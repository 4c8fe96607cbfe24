#include "drive/platform/VirtualPlatform.h"

#include "platform/Text.h"

#ifdef __SANITIZE_ADDRESS__
// Once the OpenGL driver is unloaded, all that its globals held looks leaked; so it stays loaded.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace solvary {
namespace {

/// Counts the starts on this data folder. Without that a restart with the same seed would draw the same "new" ids.
int earlierStarts() {
    const std::string path = dataPath("driver_starts");
    const int starts = text::toInt(files::read(path).value_or("")).value_or(0);
    try {
        files::write(path, std::to_string(starts + 1));
    } catch (const std::exception& error) {
        log::warn("{}", error.what());
    }
    return starts;
}

}  // namespace

VirtualPlatform::VirtualPlatform(const RunOptions& options)
    : PlatformBasics(options, options.seed),
      viewport(options.size.value_or(Viewport{1080, 1920})),
      rasterFolder(options.rasterFolder),
      clock(options.now),
      device(options.device),
      pictures([this](const Rect& region) { return photograph(region); }) {
    if (!options.settings.empty()) settings.merge(options.settings);
    if (device.description.uniqueId.empty()) device.description.uniqueId = Random(~options.seed).guid();
    for (int start = earlierStarts(); start > 0; --start) chance.rules = chance.rules.fork();
}

Picture VirtualPlatform::photograph(std::optional<Rect> canvasRegion) {
    return display().photograph(currentFrame(), canvasRegion);
}

Display& VirtualPlatform::display() {
    return offscreen ? *offscreen : offscreen.emplace(Display::Kind::Offscreen, viewport, fonts, rasterFolder);
}

void VirtualPlatform::setOnline(bool online) {
    device.network = online ? Reachability::LocalNetwork : Reachability::None;
    http.setOnline(online);
}

}  // namespace solvary
