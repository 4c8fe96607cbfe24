#pragma once

#include "game_screen/hud/TaggedButton.h"

namespace solvary {

/// Diamonds for a video. It is there only while one can be offered.
class VideoRewardButton : public TaggedButton {
public:
    explicit VideoRewardButton(Handler handler);

    void setReward(int diamonds);
    void onVideoAdloaded();
};

}  // namespace solvary
