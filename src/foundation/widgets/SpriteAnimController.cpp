/*
 * Steps an image through its frames in a routine that is started by a delayed check. A finished
 * run reports to the callback and may then schedule the next one through the same check, so starts
 * and repeats obey the same conditions.
 */
#include "foundation/widgets/SpriteAnimController.h"

#include <string>

#include "platform/engine/Tween.h"

namespace solvary {

// The base is initialised first, so it reads the first frame before the list is moved. An empty
// list throws.
SpriteAnimController::SpriteAnimController(std::vector<Sprite> frames)
    : Image(frames.at(0)), sprites(std::move(frames)) {}

std::vector<Sprite> SpriteAnimController::numberedFrames(std::string_view stem, int count) {
    std::vector<Sprite> frames;
    for (int i = 0; i < count; ++i) frames.emplace_back(std::string(stem) + "_" + std::to_string(i));
    return frames;
}

SpriteAnimController& SpriteAnimController::once(float delay) {
    repeatEnable = false;
    startUpDelay = delay;
    return *this;
}

void SpriteAnimController::startAnim(Action onComplete) {
    OnComplete = std::move(onComplete);
    runAfter(startUpDelay);
}

void SpriteAnimController::stopAnim() {
    playback.dropPending();
    setSprite(sprites.at(defaultSpriteIndex));
    isAnimRunning = false;
}

void SpriteAnimController::runAfter(float delay) {
    tween::after(*this, delay, [this] {
        // Checked when the wait ends. A node hidden at that moment drops the start, and with it
        // the repeats that would have followed.
        if (!isAnimRunning && isActiveInHierarchy()) startRoutine(playback, showFrames());
    });
}

Routine SpriteAnimController::showFrames() {
    isAnimRunning = true;
    for (std::size_t index = 0;;) {
        // While the node is hidden the index stands still, and the loop just waits another frame
        // time.
        if (isActiveInHierarchy()) showFrame(sprites, index++);
        if (index == sprites.size()) break;
        co_await waitSeconds(frameTime);
    }
    isAnimRunning = false;
    // Calls a copy, so the callback may start the animation again and thereby replace OnComplete.
    if (const Action done = OnComplete) done();
    if (repeatEnable) runAfter(repeatDelay);
}

}  // namespace solvary
