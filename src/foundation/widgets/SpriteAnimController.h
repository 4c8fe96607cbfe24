#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Image.h"
#include "platform/engine/Routine.h"

namespace solvary {

/// Shows pictures one after another. The frames advance only while it is in an active hierarchy.
class SpriteAnimController : public Image {
public:
    explicit SpriteAnimController(std::vector<Sprite> frames);

    /// The pictures `stem`_0 to `stem`_(count - 1).
    static std::vector<Sprite> numberedFrames(std::string_view stem, int count);

    /// For an effect whose end is reported: one run per start, so that the report comes once, and soon.
    SpriteAnimController& once(float delay);

    /// Plays after `startUpDelay`; the callback runs at the end of every run.
    void startAnim(Action onComplete = {});
    /// Ends the run that is under way. A start or a repeat that is still waiting goes ahead, unless the node is hidden.
    void stopAnim();

    float frameTime = 0.033334f;
    float startUpDelay = 3.5f;
    bool repeatEnable = true;
    float repeatDelay = 3.5f;
    std::size_t defaultSpriteIndex = 0;

private:
    void runAfter(float delay);
    Routine showFrames();

    std::vector<Sprite> sprites;
    Action OnComplete;
    Owner playback;
    bool isAnimRunning = false;
};

}  // namespace solvary
