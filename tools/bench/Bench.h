#pragma once

#include "drive/Driver.h"
#include "drive/platform/TemporaryFolder.h"

namespace solvary::bench {

/// A player past the tutorial, at the home screen of a fresh installation.
struct Bench {
    /// Art is kept in the raster folder between runs, if one is given.
    explicit Bench(Viewport size, const std::string& rasterFolder = "");

    /// Opens and closes every screen that there is a sample for.
    void visitEveryScreen();
    /// Draws the stage and waits until the pixels are there.
    void draw();

    TemporaryFolder folder;
    Driver driver;
    DrawList list;
};

}  // namespace solvary::bench
