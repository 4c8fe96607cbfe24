#pragma once

#include "foundation/kit/Kit.h"
#include "platform/engine/Routine.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/GameScreenData.h"

namespace solvary {

class Showcase;

/// Shows the final score, closes the game's books and starts the next game.
/// Behind `Globals::doContinueGameOnRV` it first offers to go on for a video.
class GameOverScreen : public ScreenOf<GameOverScreenData> {
public:
    void OnBtnBack() override;

private:
    void build() override;
    void onOpen() override;
    void startGameOverAnim();
    void onBtnPlay();

    void offerToContinue();
    Routine runCountDown(Image* countDownImage, Label* countText);
    void onBtnVideoClick();
    void onBtnNextClick();
    void withdrawOffer();

    kit::Dialog* GameOverDialog = nullptr;
    Showcase* showcase = nullptr;
    Label* scoreText = nullptr;
    Label* bestScoreText = nullptr;
    Node* btnPlay = nullptr;

    kit::Dialog* countDownDialog = nullptr;
    Owner countDown;
};

}  // namespace solvary
