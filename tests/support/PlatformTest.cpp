/*
 * Opens the virtual platform on the test's folder, gathers its log as text and runs its main queue
 * by hand.
 */
#include "support/PlatformTest.h"

namespace solvary {

PlatformTest::PlatformTest() {
    reopen();
}

void PlatformTest::settle() {
    constexpr int longestChainOfAnswers = 16;
    // An answer may ask for more work, so one round is not enough; after 16 rounds the rest stays
    // undelivered.
    for (int frame = 0; frame < longestChainOfAnswers; ++frame) {
        platform->mainQueue.waitForWork();
        platform->mainQueue.drain();
    }
}

void PlatformTest::reopen() {
    logLines.clear();
    platform.emplace(options);
    platform->log.listen(logListener, [this](LogLevel, std::string_view line) { logLines.append(line) += '\n'; });
}

}  // namespace solvary
