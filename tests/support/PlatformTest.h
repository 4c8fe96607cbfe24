#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/platform/TemporaryFolder.h"
#include "drive/platform/VirtualPlatform.h"

namespace solvary {

/// For unit tests: the platform services on a fresh data folder, and nothing of the engine or the game.
class PlatformTest : public testing::Test {
protected:
    PlatformTest();

    /// Finishes the work on other threads and delivers its answers, and those that these ask for in turn.
    void settle();
    /// Closes the platform and opens it again on the same data folder, with `options` as they are now.
    void reopen();
    /// The warnings and errors logged since the platform was opened, one per line.
    const std::string& logged() const { return logLines; }

    TemporaryFolder folder;
    RunOptions options{{.dataFolder = folder / "data"}};
    std::optional<VirtualPlatform> platform;

private:
    std::string logLines;
    Owner logListener;
};

}  // namespace solvary
