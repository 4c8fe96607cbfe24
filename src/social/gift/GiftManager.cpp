/*
 * Runs the gift button from the cloud check to the messages that tell what was given. init asks
 * Gifts whether a record waits and shows the button on Success; a click takes the gift behind a
 * loader, and the grants become notices shown one at a time. When take returns nothing, the loader
 * stays a while and the button then goes away.
 */
#include "social/gift/GiftManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/kit/Kit.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/dialogs/Loader.h"
#include "shell/screens/ScreensManager.h"
#include "social/gift/Gifts.h"

namespace solvary {
namespace {

constexpr float pauseBetweenMessages = 0.1f;

}  // namespace

GiftManager::GiftManager()
    : giftBtn(&kit::iconButton(*this, "icons/gift", HANDLER(onBtnGiftClick), kit::palette::orange)) {
    setSize(giftBtn->size());
    giftBtn->setActive(false);
}

void GiftManager::init() {
    // An answer still on its way from an earlier call is dropped, so it cannot show the button
    // again after this reset.
    check.dropPending();
    giftBtn->setActive(false);
    if (globals().userProfile.loginType == LoginTypes::Non) return;
    const auto checkForGameRestoreCallback = [this](int status) { giftBtn->setActive(status == Constants::Success); };
    Gifts::instance().checkForGameRestore(check.guarded(checkForGameRestoreCallback));
}

void GiftManager::onBtnGiftClick() {
    screens().pushScreen(ScreenType::Loader, LoaderData{});
    const auto grants = Gifts::instance().take();
    grants ? getRestoreDataCallback(*grants) : giveUp();
}

void GiftManager::getRestoreDataCallback(const Grants& grants) {
    std::vector<Message> messages;
    if (grants.diamonds) {
        messages.push_back({"Diamonds", fmt::format("Congratulations! {} diamonds awarded", *grants.diamonds)});
    }
    if (grants.restoredBlock) messages.push_back({"Gaem Restore", "Congratulations! Game restored"});
    if (grants.adFree) messages.push_back({"AdFree", "Congratulations! AdFree Activated"});
    // Stacked, the last would be on top and read first.
    std::ranges::reverse(messages);
    // After the reversal a gift of diamonds and ad removal shows AdFree first and Diamonds second.
    showInTurn(std::move(messages));
    giftBtn->setActive(false);
    closeLoader();
}

void GiftManager::giveUp() {
    constexpr float waitSeconds = 3;
    tween::after(*this, waitSeconds, [this] {
        closeLoader();
        giftBtn->setActive(false);
    });
}

// Shows the first message and hands the rest to the closing callback, so the list shrinks by one
// with each dialog until the empty list ends the chain.
void GiftManager::showInTurn(std::vector<Message> messages) {
    if (messages.empty()) return;
    const Message first = messages.front();
    messages.erase(messages.begin());
    // The dialog is still on the stack while it reports its closing.
    const auto next = guarded(
        [this, messages] { tween::after(*this, pauseBetweenMessages, [this, messages] { showInTurn(messages); }); });
    showNotice(first.title, first.text, next, true);
}

}  // namespace solvary
