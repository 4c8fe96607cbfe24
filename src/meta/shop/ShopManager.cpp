#include "meta/shop/ShopManager.h"

#include "foundation/events/EventBusManager.h"
#include "foundation/kit/Kit.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/DiamondsShining.h"
#include "meta/shop/ShopRow.h"
#include "platform/Text.h"
#include "shell/AppManager.h"
#include "shell/Diamonds.h"
#include "shell/ports/Adverts.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"
#include "social/list/ListViewManager.h"

namespace solvary {
namespace {

ListViewItemDesc freeVideoRow() {
    return {.leftText1 = text::grouped(globals().gameEconmy.rewardRv.hints),
            .leftText2 = "Video Ad",
            .notiText = "Free",
            .rightImage1Sprite = "icons/diamond",
            .leftImage1Sprite = "icons/video_badge",
            .rightBtnText = "",
            .rightBtnColor = Color::white(),
            .rightBtnSprite = "icons/video",
            .leftBannerSprite = "ui/round",
            .leftBannerColor = Color::hex(0xFD1515),
            .leftBannerText = "FREE!",
            .hiddenField1 = "0",
            .hiddenField2 = "0"};
}

}  // namespace

void ShopManager::build() {
    using namespace kit;
    Page& page = kit::page(*this, "SHOP", HANDLER(OnBtnBack));
    auto& counter = page.add<DiamondCounter>();
    counter.pin(anchor::top, {0, -90});
    starText = &counter.label();

    auto& treasure = page.add<DiamondsShining>(760.f);
    treasure.setY(230);
    icon(treasure, "icons/diamonds", 480);
    treasure.startToShine();
    label(page, "Watch a video, get diamonds!", type::heading, {0, -210});

    listViewShop = &page.add<ListViewManager>([] { return std::make_unique<ShopRow>(); }, ShopRow::height, space::s);
    listViewShop->place({0, -480}, {page.size().x, ShopRow::height + 4 * space::s});
}

void ShopManager::onOpen() {
    AppManager::instance().currentScene(SceneTypes::SHOP);
    Adverts::instance().hideBanner();
    wereInterstitialsBlocked = globals().blockInterstitialAds;
    state = State::Offering;
    loadShop();
    EventBusManager::subscribe(EvtType::VideoAdLoaded, opening, [this] { onVideoAdLoadedEvent(); });
    waitForVideo();
}

void ShopManager::onVideoAdLoadedEvent() {
    if (state == State::Waiting) loadShop();
}

void ShopManager::loadShop() {
    globals().blockInterstitialAds = true;
    const bool hasVideo = diamonds::isVideoOnOffer();
    populateLVShop(hasVideo);
    updateStars();

    const State before = std::exchange(state, hasVideo ? State::Offering : State::Waiting);
    if (state == before) return;
    if (state == State::Waiting) {
        const auto onLoaderPopAtStart = opening.guarded([this] { leave(); });
        screens().pushScreen(ScreenType::Loader, LoaderData{.onPop = onLoaderPopAtStart});
    } else if (before == State::Waiting) {
        screens().popScreen(ScreenType::Loader);
    }
}

void ShopManager::populateLVShop(bool hasVideo) {
    listViewShop->initListviewManager(hasVideo ? 1 : 0, false);
    listViewShop->OnRightBtnClick = {"lvShopBtnClickHandler", [this](auto&&, auto&&) { lvShopBtnClickHandler(); }};
    if (hasVideo) listViewShop->addItem(freeVideoRow());
    listViewShop->itemsCompleted();
}

void ShopManager::updateStars() {
    starText->setText(text::grouped(globals().userProfile.stars));
}

void ShopManager::waitForVideo() {
    // No event tells of a network that has come back.
    constexpr float checkInterval = 1;
    if (state == State::Waiting && diamonds::isVideoOnOffer()) loadShop();
    tween::after(opening, checkInterval, [this] { waitForVideo(); });
}

void ShopManager::lvShopBtnClickHandler() {
    playClick();
    state = State::Paying;
    diamonds::showVideo(AdPlacements::Shop, opening.guarded([this](bool isGiveReward) { onVideoAdPop(isGiveReward); }));
}

void ShopManager::onVideoAdPop(bool isGiveReward) {
    globals().blockInterstitialAds = true;
    if (isGiveReward) diamonds::grantVideoReward({});
    updateStars();
    reloadWhenUncovered();
}

void ShopManager::reloadWhenUncovered() {
    // The loader must not cover the dialog that tells of the reward, or of a video that failed.
    tween::after(opening, 0, [this] { screens().openScreens().back() == this ? loadShop() : reloadWhenUncovered(); });
}

void ShopManager::OnBtnBack() {
    playClick();
    leave();
}

void ShopManager::leave() {
    globals().blockInterstitialAds = wereInterstitialsBlocked;
    finish();
}

}  // namespace solvary
