/*
 * Dims the whole screen behind a goal and a pulsing label, and takes a tap anywhere on it as the
 * start. show() fills in the goal and starts the tweens, and a tap plays the exit, which ends in
 * hide(). show() also calls hide() first, so both ways in and out share one place that clears
 * running tweens.
 */
#include "game_screen/hud/StartScreen.h"

#include "foundation/kit/Kit.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/widgets/BlockDummy.h"

namespace solvary {
namespace {

constexpr float blockSide = 290;
constexpr float fadeInSeconds = 0.53f;
constexpr float pulseSeconds = 0.3f;
constexpr float leaveSeconds = 0.33f;

}  // namespace

StartScreen::StartScreen()
    : Button(HANDLER(onStartScreenTap)),
      goal(add()),
      StartScreenText(kit::label(*this, "TAP TO START", kit::type::title.sized(88), {0, -190})) {
    fillParent();
    setPressScale(1);
    setActive(false);

    auto& shade = add<Image>(Sprite(), kit::palette::dimmer);
    shade.fillParent();
    shade.sendToBack();

    goal.setY(170);
    kit::halo(goal, 760);
    blockBacking = &kit::icon(goal, "board/hex", blockSide);
    StartScreenBlock = &goal.add<BlockDummy>(blockSide);
    kit::label(goal, "NEXT GOAL", kit::type::title.colored(kit::palette::gold), {0, 250});
}

void StartScreen::show(int nextMilestoneExp) {
    // With 0 the whole goal node goes, halo and caption included, and the block keeps its former
    // value.
    goal.setActive(nextMilestoneExp > 0);
    if (nextMilestoneExp > 0) {
        StartScreenBlock->Set(nextMilestoneExp);
        StartScreenBlock->bgImage->setColorAlpha(0.8f);
        // The block is translucent: the rays must not shine through it, nor anything else shift its hue.
        blockBacking->setColor(UIGlobals::getBlockColor(nextMilestoneExp));
    }
    // A tap may have left a fade running. Without this cancel, its callback would hide the overlay
    // that is just being shown.
    hide();
    setActive(true);
    setAlpha(1);
    StartScreenText.setAlpha(0);
    StartScreenText.setScale(1);
    tween::alpha(StartScreenText, 1, fadeInSeconds);
    tween::scale(StartScreenText, 1.1f, pulseSeconds).ease(Ease::OutQuad).pingPong();
}

void StartScreen::hide() {
    tween::cancel(*this);
    tween::cancel(StartScreenText);
    setActive(false);
}

void StartScreen::onStartScreenTap() {
    // The pulse repeats without end and drives the same scale as the growth to 4 below, so it has
    // to stop first.
    tween::cancel(StartScreenText);
    StartScreenText.setAlpha(1);
    tween::alpha(StartScreenText, 0, leaveSeconds);
    tween::scale(StartScreenText, 4, leaveSeconds);
    tween::alpha(*this, 0, leaveSeconds).then([this] { hide(); });
}

}  // namespace solvary
