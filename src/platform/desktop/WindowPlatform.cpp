/*
 * Puts together the services for play in a window, with a fresh random seed and a camera that
 * paints the stage anew for each capture.
 */
#include "platform/desktop/WindowPlatform.h"

#include <random>

#include "platform/desktop/drawing/RasterCache.h"

namespace solvary {
namespace {

std::uint64_t unpredictableSeed() {
    std::random_device entropy;
    const std::uint64_t high = entropy();
    // Widened to 64 bits before the shift, so both draws survive.
    return high << 32 | entropy();
}

}  // namespace

WindowPlatform::WindowPlatform(const LaunchOptions& options)
    : PlatformBasics(options, unpredictableSeed()),
      // A player's art is kept for the next start.
      display(Display::Kind::Window, options.size, fonts, RasterCache::defaultFolder()),
      pictures([this](const Rect& region) { return display.photograph(currentFrame(), region); }) {}

}  // namespace solvary
