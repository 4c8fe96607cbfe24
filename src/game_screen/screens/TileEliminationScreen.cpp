/*
 * Shows which block has left the game and which one takes over, with buttons to share the new
 * block or to close. build lays out the fixed picture once, and onOpen sets the two values and
 * plays a brief entrance. Sharing goes through one ScreenshotShareManager that is added to the
 * screen in build.
 */
#include "game_screen/screens/TileEliminationScreen.h"

#include "board/GameCore.h"
#include "foundation/kit/Entrance.h"
#include "foundation/widgets/BlockDummy.h"
#include "game_screen/screens/parts/Showcase.h"
#include "meta/share/ScreenshotShareManager.h"
#include "platform/services/FacebookSdk.h"

namespace solvary {

void TileEliminationScreen::build() {
    // The larger right block sits nearer the middle. Seen from their centres, the blocks end at
    // -115 and begin at 85, so the arrow at -14 stands almost halfway between them.
    constexpr Vec2 left{-215, 36}, right{205, 36};
    constexpr float captionY = -140;
    panel = &kit::dialog(*this, "LEVEL UP");
    Node& window = panel->add<Showcase>(400).window();

    eliminatedBlock = &window.add<BlockDummy>(200);
    eliminatedBlock->setPosition(left);
    // A child of the eliminated block, so its offset counts from that block and it moves along
    // with it.
    kit::icon(*eliminatedBlock, "icons/cross", 88, {70, -66});
    kit::label(window, "Eliminated", kit::type::body.colored(kit::palette::muted), {left.x, captionY});
    kit::icon(window, "icons/forward", 72, {-14, left.y});

    kit::halo(window, 400, right);
    nextBlock = &window.add<BlockDummy>(240);
    nextBlock->setPosition(right);
    kit::label(window, "New Block", kit::type::body.colored(kit::palette::gold), {right.x, captionY});

    Node& buttons = kit::row(*panel);
    kit::button(buttons, "Share", HANDLER(onBtnShareNewBlockImageClick), kit::palette::blue, kit::space::halfButton)
        .setIcon("icons/share");
    kit::button(buttons, "OK", HANDLER(OnBtnBack), kit::palette::green, kit::space::halfButton);
    shareManager = &add<ScreenshotShareManager>();
}

void TileEliminationScreen::onOpen() {
    // The blocks belong to the board's game.
    if (GameCore::find()) {
        eliminatedBlock->Set(data.eliminatedBlockExp);
        nextBlock->Set(data.nextBlockExp);
    }
    entrance::brief(*this, *panel);
}

void TileEliminationScreen::onBtnShareNewBlockImageClick() {
    // Both ways of sharing take the same exponent; the login state alone decides between Facebook
    // and the general share.
    playClick();
    // The block as shown: outside the game scene it keeps what it showed before.
    if (facebook().isLoggedIn())
        shareManager->shareImageToFB(nextBlock->ValueExp);
    else
        shareManager->shareImage(nextBlock->ValueExp);
}

}  // namespace solvary
