#pragma once

#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Random.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/LaunchOptions.h"
#include "platform/desktop/drawing/TtfFonts.h"
#include "platform/engine/DrawList.h"

namespace solvary {

/// The platform services that are the same with a window and without. Making them changes nothing on disk.
struct PlatformBasics {
    /// Throws when the settings file is named but cannot be read.
    PlatformBasics(const LaunchOptions& options, std::uint64_t seed);

    Log log;
    Folders folders;
    AppSettings settings;
    MainQueue mainQueue;
    Chance chance;
    TtfFonts fonts;
    CurlHttp http;
};

/// What the stage would show now; nothing where no stage lives.
DrawList currentFrame();

}  // namespace solvary
