/*
 * Offers a row of starting blocks with prices and closes with the exponent of the chosen one.
 * build creates the fixed parts, and onOpen fills the strip from the screen's data and selects the
 * first block after a short pause. From then on selectedIndex is the shared state: taps change it
 * through startSelectedBlockAnim, and PLAY reads it to charge and close. Shop and video leave the
 * screen open and come back through updateScreenUi.
 */
#include "meta/offers/BlockSelectionScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/BlockDummy.h"
#include "shell/Diamonds.h"
#include "shell/Economy.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/GameHud.h"

namespace solvary {
namespace {

constexpr Vec2 slotSize{212, 380};
constexpr float blockSide = 176;
constexpr Vec2 blockAt{0, 46};
constexpr float selectedScale = 1.15f;
constexpr float selectTime = 0.4f;
constexpr float firstSelectionDelay = 0.2f;
constexpr float firstGlowDelay = 0.5f;
constexpr float glowSide = 320;
constexpr float secondsPerTurn = 8;

}  // namespace

void BlockSelectionScreen::build() {
    using namespace kit;
    dialog = &kit::dialog(*this, "HEAD START", HANDLER(OnBtnBack));
    userDiamondsText = &dialog->add<DiamondCounter>(HANDLER(onShopClick)).label();
    message(*dialog, "Pick the block to start your game with.");

    strip = &well(*dialog, {}, {space::dialog + space::m, slotSize.y + space::s})
                 .add<ScrollView>(ScrollView::Axis::Horizontal);
    strip->fillParent(Insets::all(space::xs));
    spinnerImageRect = &icon(strip->content(), "ui/glow", glowSide);
    spinnerImageRect->setColor(palette::gold.faded(0.55f));
    icon(*spinnerImageRect, "ui/rays", glowSide).setColor(palette::gold);
    spinnerImageRect->setActive(false);
    // The turn loops from the start, even while the glow is still hidden, so showing it later
    // needs no further call.
    tween::rotateBy(*spinnerImageRect, -360, secondsPerTurn).loop();
    // The outline fits the enlarged block: 176 times 1.15 is 202.4, and 22 more gives about 224.
    blockOutlineImage = &icon(strip->content(), "board/hex", blockSide * selectedScale + 22);
    blockOutlineImage->setActive(false);

    Node& choices = row(*dialog);
    button(choices, "PLAY", HANDLER(onBtnPlay), palette::green, space::halfButton);
    videoAdBtn = &videoButton(choices, "", HANDLER(onBtnVideoAdClick), space::halfButton);
    videoAdBtn->setTrailingIcon("icons/diamond");
}

void BlockSelectionScreen::onOpen() {
    diamonds::showBalance(*userDiamondsText);
    fillStrip();
    videoAdBtn->setText("+" + std::to_string(globals().gameEconmy.rewardRv.hints));
    checkAndSetWinterLayout(*dialog);
    // Tied to this opening, like the other delayed calls and callbacks here. The outline and the
    // glow stay hidden until it runs.
    tween::after(opening, firstSelectionDelay, [this] { startSelectedBlockAnim(0); });

    onVideoAdloaded();
    diamonds::onVideoChange(opening, [this] { onVideoAdloaded(); });
}

void BlockSelectionScreen::fillStrip() {
    // Blocks and costs are matched by index, so the shorter list sets the count and a candidate
    // without a price is not shown.
    const int totalCount = static_cast<int>(std::min(data.blocksExp.size(), data.blocksCost.size()));
    constexpr float leadIn = 40;
    for (int i = 0; i < totalCount; ++i) {
        auto& slot = strip->content().addAt<Button>({}, slotSize, HANDLER_WITH(onBlockClick, i));
        // Slots are placed by their centres: the first at 40 + 106 = 146, the second at 358.
        slot.pin(anchor::left, {leadIn + (static_cast<float>(i) + 0.5f) * slotSize.x, 0});
        // Kept in candidate order, so an index into blocks is also one into blocksExp and
        // blocksCost.
        blocks.push_back(&slot.add<BlockDummy>(blockSide, data.blocksExp[i]));
        blocks.back()->setPosition(blockAt);

        Node& price = kit::row(slot, 6);
        price.setY(-122);
        kit::icon(price, "icons/diamond", 54);
        Label& cost = kit::label(price, std::to_string(data.blocksCost[i]), kit::type::heading.sized(48));
        cost.setSize(cost.preferredSize());
    }
    // Three candidates give 636 + 100 = 736; five give 1060 + 300 = 1360.
    strip->setContentLength(static_cast<float>(totalCount) * slotSize.x + (totalCount < 5 ? 100 : 300));
    // Where the glow waits for its first move: behind the free block, which is selected first.
    if (totalCount > 0) spinnerImageRect->pin(anchor::left, centreOf(0));
}

void BlockSelectionScreen::scrolltoCurrentItem() {
    if (blocks.size() < 2) return;
    constexpr float gap = 30;
    constexpr float lead = 120;
    constexpr float slideTime = 0.8f;
    const int n = static_cast<int>(blocks.size());
    const float x = (blocks[1]->size().x + gap) * (static_cast<float>(n - n % 2) * -0.5f) + lead;
    // The strip's offset runs against its content's x.
    tween::value(opening, strip->offset(), -x, slideTime, [this](float offset) {
        strip->setOffset(offset);
    }).ease(Ease::OutQuad);
}

// Every block is first brought back to normal size with its tween cancelled, so quick taps on
// several candidates leave just the last one enlarged. With no candidates there is nothing to
// index, hence the early return.
void BlockSelectionScreen::startSelectedBlockAnim(int index) {
    if (blocks.empty()) return;
    selectedIndex = index;
    for (Node* block : blocks) {
        tween::cancel(*block);
        block->setScale(1);
    }
    Node& selected = *blocks[index];
    tween::scale(selected, selectedScale, selectTime).ease(Ease::OutBack);
    blockOutlineImage->pin(anchor::left, centreOf(index));
    blockOutlineImage->setActive(true);

    spinnerImageRect->setActive(true);
    // The exchange yields false only on the first selection, which takes the delayed branch; later
    // ones move the glow at once.
    if (std::exchange(spinnerImagePosSetBefore, true)) {
        spinnerImageRect->pin(anchor::left, centreOf(index));
    } else {
        // Reads selectedIndex when the delay ends, not when it starts, so a tap in that half
        // second is not overridden by the first block.
        tween::after(opening, firstGlowDelay, [this] { spinnerImageRect->pin(anchor::left, centreOf(selectedIndex)); });
    }
}

Vec2 BlockSelectionScreen::centreOf(int index) const {
    // A block's own position is only its offset within the slot, so the slot's position on the
    // strip is added. The result is measured from the strip's left anchor, and callers must pin
    // with that anchor.
    return blocks[index]->parent()->position() + blockAt;
}

void BlockSelectionScreen::updateScreenUi() {
    diamonds::showBalance(*userDiamondsText);
    if (GameHud* hud = GameHud::find()) hud->initUserProgress();
    onVideoAdloaded();
}

// Run on opening and again on each change of the video's state; the button is hidden, not greyed,
// when there is no offer.
void BlockSelectionScreen::onVideoAdloaded() {
    videoAdBtn->setActive(diamonds::isVideoOnOffer());
}

void BlockSelectionScreen::onBlockClick(int index) {
    playClick();
    startSelectedBlockAnim(index);
}

void BlockSelectionScreen::onBtnPlay() {
    playClick();
    // The first candidate skips both the balance check and the charge, whatever its listed cost.
    if (selectedIndex > 0) {
        const int price = data.blocksCost[selectedIndex];
        // Too few diamonds leads to the shop and leaves this screen and its selection as they are,
        // so PLAY can be pressed again afterwards.
        if (globals().userProfile.stars < price) return openShop();
        Economy::instance().StartUpPowerUpUsed(price, data.blocksExp[selectedIndex]);
    }
    pop(selectedIndex);
}

void BlockSelectionScreen::onBtnVideoAdClick() {
    playClick();
    diamonds::showVideo(AdPlacements::BlockSelection, opening.guarded([this](bool isGiveReward) {
        // Two callbacks in a row: the video reports whether it earned the reward, and the balance
        // is redrawn only once the reward dialog has closed.
        if (isGiveReward) diamonds::grantVideoReward(opening.guarded([this] { updateScreenUi(); }));
    }));
}

void BlockSelectionScreen::onShopClick() {
    playClick();
    openShop();
}

void BlockSelectionScreen::openShop() {
    diamonds::openShop(opening.guarded([this] { updateScreenUi(); }));
}

void BlockSelectionScreen::OnBtnBack() {
    playClick();
    // Leaving counts as taking the first block, even if a dearer one is selected, and nothing is
    // charged.
    pop(0);
}

void BlockSelectionScreen::pop(int index) {
    // With no candidates the game starts from exponent 1, and blocksExp is not touched, so index 0
    // is fine even then.
    finish(blocks.empty() ? 1 : data.blocksExp[index]);
}

}  // namespace solvary
