/*
 * Shows two pages in turn, first the block that was added and then the one that was eliminated.
 * Both are built by buildPage and share one screen, the second waiting out of sight until the
 * first page's OK slides it in. onOpen puts positions, scales and lights back to their starting
 * state before the first animation runs. The second animation starts when its page has arrived,
 * and OnBtnBack reports to the opener and closes.
 */
#include "game_screen/screens/NewBlockUnlockScreen.h"

#include "foundation/kit/Entrance.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Constants.h"
#include "game_screen/effects/Praise.h"
#include "game_screen/screens/parts/BlockRow.h"
#include "platform/engine/Stage.h"
#include "shell/SoundController.h"
#include "shell/ports/Adverts.h"

namespace solvary {
namespace {

using namespace entrance;

/// The window's last rise, after which no block follows.
constexpr int lastEliminatedExp = 987;
// Two base widths to the side, where a page waits or is parked.
constexpr float wingsX = 2 * Stage::baseSize.x;
constexpr float pageY = 90;

}  // namespace

void NewBlockUnlockScreen::build() {
    added = buildPage("NEW BLOCK ADDED", Showcase::warmLight, HANDLER(OnBtnOk1Click));
    eliminated = buildPage("BLOCK ELIMINATED", Showcase::coolLight, HANDLER(OnBtnBack));
    // The cross and the lock are children of the leaving block, so they travel with it as the row
    // slides in.
    Node& leaving = eliminated.blocks->block(0);
    crossImage = &kit::icon(leaving, "icons/cross", 112, {92, -88});
    lockImage2 = &kit::icon(leaving, "icons/lock", 88, {-92, 92});
    // One dimmer serves both pages.
    findAll<kit::Dimmer>().back()->setActive(false);
}

NewBlockUnlockScreen::Page NewBlockUnlockScreen::buildPage(std::string info, Color light, Handler ok) {
    kit::Dialog& panel = kit::dialog(*this, "");
    panel.frame().setY(pageY);
    return {.panel = &panel,
            .infoText = &kit::message(panel, std::move(info), kit::type::heading.colored(kit::palette::gold)),
            .blocks = &panel.add<BlockRow>(light),
            .okBtn = &kit::button(panel, "OK", std::move(ok))};
}

void NewBlockUnlockScreen::onOpen() {
    added.panel->title().setText(anyPraiseWord(0));
    eliminated.panel->title().setText(anyPraiseWord(1));

    const auto after = [&](int exp) {
        // The remainder makes infinityExp wrap to 1: were it 50, then 49 would give 50, and 50
        // would give 1. The test looks at the eliminated block for both rows, so both lose their
        // successor together.
        return data.eliminatedBlockExp == lastEliminatedExp ? BlockRow::none : exp % Constants::infinityExp + 1;
    };
    added.blocks->setBlocks({data.addedBockExp - 1, data.addedBockExp, after(data.addedBockExp)});
    eliminated.blocks->setBlocks({data.eliminatedBlockExp, after(data.eliminatedBlockExp), BlockRow::none});

    added.panel->frame().setX(0);
    eliminated.panel->frame().setX(wingsX);
    eliminated.panel->frame().setActive(false);
    // These parts pop in during the second animation, so they must start from nothing at each
    // opening.
    for (Node* part :
         std::initializer_list<Node*>{&eliminated.panel->title(), eliminated.infoText, eliminated.okBtn, crossImage})
        part->setScale(0);
    eliminated.blocks->setLight(false);

    animStartForDialog1();
    sounds().playNewBlockAddedSfx();
    checkAndSetWinterLayout(*added.panel);
    checkAndSetWinterLayout(*eliminated.panel);
}

void NewBlockUnlockScreen::animStartForDialog1() {
    constexpr float glide = 14 * frame;
    springUp(*this).ease(Ease::OutBack, 1, 10 * frame);
    popIn(added.panel->title(), 4 * frame);
    added.blocks->lightUp(10 * frame, glide);

    // The times returned by the row are chained: the text pops at the turn, and the button and the
    // mark one frame after the arrival.
    const float turn = added.blocks->slideIn(0, glide, 4 * frame) + 4 * frame;
    popIn(*added.infoText, turn);
    const float arrival = added.blocks->advance(turn, glide);
    popIn(*added.okBtn, arrival + frame);
    added.blocks->markNext(arrival + frame);
}

void NewBlockUnlockScreen::OnBtnOk1Click() {
    playClick();
    eliminated.panel->frame().setActive(true);
    // The first page leaves to the left and is then parked on the right, where the second one
    // waited.
    tween::moveX(added.panel->frame(), -wingsX, 0.4f).then([this] { added.panel->frame().setX(wingsX); });
    // A delay of 0.1 and a move of 0.3 seconds end together with the first page's move of 0.4.
    tween::moveX(eliminated.panel->frame(), 0, 0.3f).delay(0.1f).then(opening.guarded([this] {
        animStartForDialog2();
    }));
}

void NewBlockUnlockScreen::animStartForDialog2() {
    constexpr float settle = 5 * frame;
    sounds().playBlockEliminatedSfx();
    popIn(eliminated.panel->title(), 5 * frame);
    eliminated.blocks->lightUp(20 * frame);

    // The settling time is taken off again, so the pops below count from 5 frames before the
    // moment slideIn returns.
    const float arrival = eliminated.blocks->slideIn(10 * frame, 15 * frame, settle) - settle;
    popIn(*eliminated.infoText, arrival + 10 * frame);
    popIn(*crossImage, arrival + 15 * frame);
    // The lock is there from the start; it only nods.
    pop(*lockImage2, arrival + 15 * frame);
    popIn(*eliminated.okBtn, arrival + 30 * frame);
}

void NewBlockUnlockScreen::OnBtnBack() {
    playClick();
    // The opener hears of the end before the interstitial is requested and the screen closes.
    raiseOnPop();
    if (data.doShowInterstial) Adverts::instance().showInterstitial(AdPlacements::NewBlockOpen);
    close();
}

}  // namespace solvary
