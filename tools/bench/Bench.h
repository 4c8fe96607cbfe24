#pragma once

#include "drive/Driver.h"
#include "drive/platform/TemporaryFolder.h"

namespace solvary::bench {

constexpr Viewport windowSize{540, 960};

/// A player past the tutorial, at the home screen of a fresh installation.
struct Bench {
    Bench();

    /// Opens and closes every screen that there is a sample for.
    void visitEveryScreen();
    /// Draws the stage and waits until the pixels are there.
    void draw();

    TemporaryFolder folder;
    Driver driver;
    DrawList list;
};

}  // namespace solvary::bench
