#pragma once

#include <optional>

#include "drive/platform/Reports.h"
#include "drive/platform/VirtualAudio.h"
#include "drive/platform/VirtualClock.h"
#include "drive/platform/VirtualDevice.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/Display.h"
#include "platform/desktop/PlatformBasics.h"
#include "platform/desktop/SdlPictures.h"

namespace solvary {

struct RunOptions : LaunchOptions {
    std::uint64_t seed = 1;
    DateTime now = DateTime::of({2026, 3, 2, 10});
    /// JSON laid over the settings last.
    std::string settings;
    DeviceInfo device;
    /// Where rasterised art is kept between runs; by default each run starts clean.
    std::string rasterFolder;
    /// Frames as a device shows them, for many installs at once: at most sixty a second of real time, each moving the
    /// clock by the real time since the one before, while the work on other threads goes on. Such a run does not
    /// repeat exactly.
    bool atDevicePace = false;
};

/// Every platform service without a window: real storage, fonts and HTTP; a virtual clock, device and loudspeaker.
class VirtualPlatform : public PlatformBasics {
public:
    explicit VirtualPlatform(const RunOptions& options);

    /// Draws the stage. OpenGL is started only for the first picture.
    Picture photograph(std::optional<Rect> canvasRegion = {});
    Display& display();
    void setOnline(bool online);

    const Viewport viewport;
    const std::string rasterFolder;
    OpenDataFolder data;
    Reports reports;
    VirtualClock clock;
    VirtualDevice device;
    VirtualAudio audio;
    SdlPictures pictures;

private:
    std::optional<Display> offscreen;
};

}  // namespace solvary
