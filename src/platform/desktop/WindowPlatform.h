#pragma once

#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Display.h"
#include "platform/desktop/LaunchOptions.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/PlatformBasics.h"
#include "platform/desktop/SdlPictures.h"
#include "platform/desktop/SystemClock.h"

namespace solvary {

/// Every platform service for a player at a desktop. All that can refuse to start comes before the data folder is
/// touched, and throws one clear line.
class WindowPlatform : public PlatformBasics {
public:
    explicit WindowPlatform(const LaunchOptions& options);

    Display display;
    OpenDataFolder data;
    SystemClock clock;
    DesktopDevice device;
    MixerAudio audio;
    SdlPictures pictures;
};

}  // namespace solvary
