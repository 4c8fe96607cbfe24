/*
 * Offers diamonds for a rewarded video as a row in a list. loadShop decides each time whether a
 * video is on offer: it either fills the list or puts up a loader, whose dismissal closes the
 * shop. It runs on opening, when a video has loaded while its row is absent, and after a video has
 * closed. The member rows mirrors what the list was filled with and so tells whether the offer is
 * already up.
 */
#include "meta/shop/ShopManager.h"

#include <algorithm>

#include "foundation/events/EventBusManager.h"
#include "foundation/kit/Kit.h"
#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/DiamondsShining.h"
#include "meta/shop/ShopRow.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "shell/AppManager.h"
#include "shell/Diamonds.h"
#include "shell/ports/Adverts.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"
#include "social/list/ListViewManager.h"

namespace solvary {
namespace {

// Goes into hiddenField1 and is matched against the id that a button click brings; the kind goes
// into hiddenField2 and tells onVideoAdLoadedEvent that the row is there.
constexpr std::string_view freeVideoKey = "0";
constexpr std::string_view freeVideoKind = "0";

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
            .hiddenField1 = std::string(freeVideoKey),
            .hiddenField2 = std::string(freeVideoKind)};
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

    listViewShop =
        &page.add<ListViewManager>([](int) { return std::make_unique<ShopRow>(); }, ShopRow::height, space::s, false);
    // Leaves room for one row and four gaps.
    listViewShop->place({0, -480}, {page.size().x, ShopRow::height + 4 * space::s});
}

void ShopManager::onOpen() {
    AppManager::instance().currentScene(SceneTypes::SHOP);
    Adverts::instance().hideBanner();
    // The flag and the rows are reset before loadShop: a flag left standing would keep the loader
    // away, and old rows would make onVideoAdLoadedEvent take the offer as shown.
    waitingForResponse = false;
    populateLVShop({});
    // The balance stands from the opening, also behind the loader while no video is on offer.
    updateStars();
    loadShop();
    EventBusManager::subscribe(EvtType::VideoAdLoaded, opening, [this] { onVideoAdLoadedEvent(); });
}

void ShopManager::onVideoAdLoadedEvent() {
    const auto isFreeVideo = [](const ListViewItemDesc& row) { return row.hiddenField2 == freeVideoKind; };
    // Further load events leave the list alone once it has the row.
    if (std::ranges::none_of(rows, isFreeVideo)) loadShop();
}

void ShopManager::loadShop() {
    globals().blockInterstitialAds = true;
    std::vector<ListViewItemDesc> shopRows;
    if (diamonds::isVideoOnOffer()) shopRows.push_back(freeVideoRow());

    if (!shopRows.empty()) {
        populateLVShop(std::move(shopRows));
        updateStars();
    } else if (!waitingForResponse) {
        // The loader stays up even when a video fills the list behind it; dismissing it closes the shop.
        waitingForResponse = true;
        screens().pushScreen(ScreenType::Loader,
                             LoaderData{.onPop = opening.guarded([this] { onLoaderPopAtStart(); })});
    }
}

void ShopManager::onLoaderPopAtStart() {
    waitingForResponse = false;
    finish();
}

void ShopManager::populateLVShop(std::vector<ListViewItemDesc> shopRows) {
    // The rows are stored first because the loop below reads the member. The list is then told the
    // count, given its handler and filled, and itemsCompleted follows the last row.
    rows = std::move(shopRows);
    listViewShop->initListviewManager(static_cast<int>(rows.size()), false);
    listViewShop->OnRightBtnClick = {"lvShopBtnClickHandler",
                                     [this](auto&&, const std::string& id) { lvShopBtnClickHandler(id); }};
    for (const ListViewItemDesc& row : rows) listViewShop->addItem(row);
    listViewShop->itemsCompleted();
}

void ShopManager::updateStars() {
    starText->setText(text::grouped(globals().userProfile.stars));
}

void ShopManager::lvShopBtnClickHandler(const std::string& id) {
    playClick();
    globals().blockInterstitialAds = true;
    // Other ids get no further than the click sound and the blocked interstitials.
    if (id != freeVideoKey) return;
    diamonds::showVideo(AdPlacements::Shop, opening.guarded([this](bool isGiveReward) { onVideoAdPop(isGiveReward); }));
}

void ShopManager::onVideoAdPop(bool isGiveReward) {
    if (isGiveReward) diamonds::grantVideoReward({});
    // Follows the grant so that the label shows the new balance; loadShop then either renews the
    // row or, with no further video on offer, brings up the loader unless it is already waiting.
    updateStars();
    loadShop();
}

void ShopManager::setLayoutScale() {
    listViewShop->setScale(kit::tallScreenScale());
}

void ShopManager::test() {
    log::debug("is Loaded: {}", isloaded);
    constexpr int dropsRowOnCall = 2;
    // Only a call that finds isloaded at 2 refills the list, from a copy without its first row;
    // the counter rises after each call, whether or not a row was dropped.
    if (isloaded == dropsRowOnCall && !rows.empty()) populateLVShop({rows.begin() + 1, rows.end()});
    ++isloaded;
}

void ShopManager::OnBtnBack() {
    playClick();
    finish();
}

}  // namespace solvary
