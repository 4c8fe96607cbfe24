/*
 * Starts hidden, and on each onVideoAdloaded() call appears or disappears by the popup rules and
 * by whether a rewarded video is available.
 */
#include "game_screen/hud/VideoRewardButton.h"

#include "foundation/kit/Style.h"
#include "shell/PopupRules.h"
#include "shell/ports/Adverts.h"

namespace solvary {

VideoRewardButton::VideoRewardButton(Handler handler)
    : TaggedButton(std::move(handler), "icons/video", kit::palette::orange) {
    setActive(false);
}

void VideoRewardButton::setReward(int diamonds) {
    setTag("+" + std::to_string(diamonds), true);
}

void VideoRewardButton::onVideoAdloaded() {
    constexpr float fadeSeconds = 0.5f;
    if (!PopupRules::instance().doShowRVInGame() || !Adverts::instance().isRewardedVideoAvailable()) {
        setActive(false);
    } else if (!isActive()) {
        // Reached only when hidden, so a repeated call doesn't restart the fade of a button
        // already showing.
        fadeIn(fadeSeconds);
    }
}

}  // namespace solvary
