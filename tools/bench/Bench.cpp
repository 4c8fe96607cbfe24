/*
 * Brings a driver to the home screen with a stored game, and offers the steps that measurements
 * repeat: a tour of the sample screens, and one drawn frame.
 */
#include "bench/Bench.h"

#include "drive/Journeys.h"
#include "drive/Samples.h"
#include "platform/engine/Stage.h"
#include "shell/screens/ScreensManager.h"

namespace solvary::bench {

namespace {

RunOptions optionsFor(const std::string& dataFolder, Viewport size, const std::string& rasterFolder) {
    RunOptions options;
    options.dataFolder = dataFolder;
    options.size = size;
    options.rasterFolder = rasterFolder;
    return options;
}

}  // namespace

// The folder is declared before the driver, so its path exists when the driver is built and it
// outlives the driver.
Bench::Bench(Viewport size, const std::string& rasterFolder) : driver(optionsFor(folder.path(), size, rasterFolder)) {
    journeys::reachHome(driver);
    journeys::storeGame(journeys::gameAt(6));
}

void Bench::visitEveryScreen() {
    for (const auto& [type, sample] : sampleScreens()) {
        screens().pushScreen(type, sample);
        driver.wait(1);
        while (screens().stackCount() > 0) screens().popScreen(screens().openScreens().back()->type());
        driver.wait(0.5);
    }
}

void Bench::draw() {
    stage().paint(list);
    // A patch of the picture is enough to wait for the drawing, without the cost of reading back
    // all of it.
    driver.platform.display().photograph(list, Rect::around({}, {4, 4}));
}

}  // namespace solvary::bench
