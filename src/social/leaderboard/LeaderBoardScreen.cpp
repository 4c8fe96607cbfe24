/*
 * Shows the leaderboards by kind, with the player's own row either inside the list or in a bar at
 * the bottom. loadLeaderboard puts up a loader and takes the rows from the cache or from the
 * cloud; both ways meet in showLeaderboard, which fills the list and fetches the own rank when the
 * player is not in it. Pending work hangs on separate owners: request for the load under way,
 * listShown for the scroll to the player's row, and opening for callbacks of dialogs and the entry
 * animation. A new load must drop request first, and ownIndex is valid only for the list now
 * shown.
 */
#include "social/leaderboard/LeaderBoardScreen.h"

#include <algorithm>

#include "foundation/state/Countries.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/util/NativeShareOlder.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/services/FacebookSdk.h"
#include "shell/PopupRules.h"
#include "shell/SoundController.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/dialogs/Loader.h"
#include "shell/ports/ProfileWriter.h"
#include "shell/screens/ScreensManager.h"
#include "social/leaderboard/LeaderboardCache.h"
#include "social/leaderboard/LeaderboardFetch.h"
#include "social/leaderboard/LeaderboardRanks.h"
#include "social/sync/Cloud.h"

namespace solvary {
namespace {

using Kind = LeaderBoardTypes;

constexpr float headerHeight = 250;
constexpr float ownRankHeight = 170;
/// How long the loader stays when there is nothing to wait for.
constexpr float loaderSeconds = 2;
/// A player below the first screenful is scrolled to, with a few rivals above.
constexpr int lastIndexInSight = 7;
constexpr int rivalsShownAbove = 4;
constexpr float snapDelay = 0.3f;

Insets listInsets(float bottom) {
    return {kit::space::m, headerHeight, kit::space::m, bottom};
}

// The relative kinds have no tab of their own and light up that of their plain kind; any other
// type stands for itself.
int tabOf(int type) {
    switch (type) {
        case Kind::RELATIVE_GROUP: return Kind::GROUP;
        case Kind::RELATIVE_GLOBAL: return Kind::GLOBAL;
        case Kind::RELATIVE_COUNTRY: return Kind::COUNTRY;
        default: return type;
    }
}

// Sharing a row's id is for developers; for other players the click does nothing.
void onListViewImageClick(const std::string& id) {
    if (!uiGlobals().isDeveloperUser) return;
    sounds().playClickEffects();
    NativeShareOlder::textShare(id, "");
}

}  // namespace

void LeaderBoardScreen::build() {
    auto& page = kit::page(*this, text::upper(Texts::ButtonsTexts::leaderboard), HANDLER(OnBtnBack));

    LBTypeButtons = &page.add<LeaderboardTabs>();
    LBTypeButtons->pin(anchor::top, {0, -90});
    LBTypeButtons->addTab(Kind::GROUP, HANDLER(onBtnByGroupClick));
    LBTypeButtons->addTab(Kind::COUNTRY, HANDLER(onBtnByCountryClick));
    LBTypeButtons->addTab(Kind::GLOBAL, HANDLER(onBtnGlobalClick));
    LBTypeButtons->setCaption(Kind::GROUP, "League", "icons/trophy");
    LBTypeButtons->setCaption(Kind::GLOBAL, "Global", "icons/globe");

    Label& caption = kit::label(page, "TOP 100", kit::type::caption);
    caption.pin(anchor::topLeft, {136, -205});
    caption.addAt<Button>({}, caption.size(), HANDLER(onBtnScoreAboutClick));
    scoreModeButton = &kit::button(page, "", HANDLER(onBtnLBScoreModeClick), kit::palette::blue, {270, 80});
    scoreModeButton->pin(anchor::topRight, {-175, -205});

    lvLeaderboard =
        &page.add<ListViewManager>([](int templateIndex) { return std::make_unique<LeaderboardRow>(templateIndex); },
                                   LeaderboardRow::height, kit::space::xs);

    // As wide as the list, which listInsets also keeps kit::space::m away from either side.
    const Vec2 rowSize{size().x - 2 * kit::space::m, LeaderboardRow::height};
    ownRank = &page.addAt<Button>({}, rowSize, HANDLER(onMyImageClick));
    ownRank->setAnchor(anchor::bottom);
    userLB = &ownRank->addAt<LeaderboardRow>({}, rowSize);
    // The picture gets its own handler, since the bar around it is a button that opens the
    // profile.
    userLB->pictureButton().setHandler(HANDLER(onBtnUserImageClick));
}

void LeaderBoardScreen::onOpen() {
    const auto& profile = globals().userProfile;
    ProfileWriter::instance().saveUserProfile(profile, UserUpdateEndPoint::LB);

    setScale(1);
    // The same screen object can be opened again, so what the last opening left in these flags is
    // cleared before the first load reads them.
    isOneTimeLoaded = isFullScoreDisplayStatus = isNameChangedScreenShown = false;
    scoreModeButton->setText("Full Score");
    const auto* country = findCountryByName(profile.country);
    LBTypeButtons->setCaption(Kind::COUNTRY, std::string(country ? country->code : ""),
                              player_pictures::getUserFlag(profile.country), {64, 48});
    LBTypeButtons->updateButtonColors(Kind::GROUP);
    lvLeaderboard->initListviewManager(0, false);
    hidePlayerRank();
    loadLeaderboard(Kind::GROUP, true);
    constexpr float animDelay = 0.1f;
    tween::after(opening, animDelay, [this] { startAnim(); });
}

void LeaderBoardScreen::onClose() {
    request.dropPending();
}

void LeaderBoardScreen::OnBtnBack() {
    playClick();
    pop();
}

void LeaderBoardScreen::pop() {
    constexpr float stepSeconds = 0.5f;
    request.dropPending();
    // Without the animation the screen ends at once; otherwise it shrinks for half a second, moves
    // to startPos for another half, and then ends.
    if (!data.runAnim) return finish();
    // Touch is switched off just below, so a second call while the closing animation runs does
    // nothing.
    if (!isTouchable()) return;

    setTouchable(false);
    // The entry slide may still be running and would work against the closing movement.
    tween::cancel(*this);
    tween::scale(*this, Vec2{0.1f, 0.05f}, stepSeconds);
    tween::moveWorld(*this, data.startPos, stepSeconds).delay(stepSeconds).then([this] {
        // onOpen sets the scale back to 1, without which the screen would stay invisible when
        // opened again.
        setScale(0);
        finish();
    });
}

void LeaderBoardScreen::onTabClick(int type) {
    playClick();
    loadLeaderboard(type, false);
}

void LeaderBoardScreen::onBtnFriendsClick() {
    if (facebook().isLoggedIn()) return onTabClick(Kind::FRIENDS);
    playClick();
    // The login state is asked for afresh when the dialog closes, and the bool it passes is not
    // used.
    const auto onFbLoginPop = opening.guarded([this](bool) {
        if (facebook().isLoggedIn()) loadLeaderboard(Kind::FRIENDS, false);
    });
    screens().pushScreen(ScreenType::FBScreen,
                         FBScreenData{Texts::fbLoginTitle, Texts::lbFbLoginMsg, FBAction::LoginDialog, onFbLoginPop});
}

void LeaderBoardScreen::onBtnLBScoreModeClick() {
    playClick();
    isFullScoreDisplayStatus = !isFullScoreDisplayStatus;
    // Rows already shown keep their text until the next load.
    scoreModeButton->setText(isFullScoreDisplayStatus ? "Short Score" : "Full Score");
}

void LeaderBoardScreen::onBtnScoreAboutClick() {
    playClick();
}

void LeaderBoardScreen::startAnim() {
    constexpr float slideDelay = 0.1f;
    constexpr float slideSeconds = 1;
    tween::moveX(*this, 0, slideSeconds).delay(slideDelay).ease(Ease::OutElastic, 0.1f, 0.5f);
}

void LeaderBoardScreen::onBtnUserImageClick() {
    // Players logged in to Facebook get no name dialog. For the others the bar is drawn again once
    // the dialog closes.
    if (!facebook().isLoggedIn()) showNameChangeDialog(opening.guarded([this] { refreshOwnRows(); }));
}

void LeaderBoardScreen::onMyImageClick() {
    playClick();
    const auto onProfilePop = [] {};
    screens().pushScreen(ScreenType::Profile, ProfileData{globals().userProfile.userId, onProfilePop});
}

void LeaderBoardScreen::loadLeaderboard(int type, bool isFirst) {
    // A slow answer for the tab chosen before must not replace the board of the new one.
    request.dropPending();
    screens().pushScreen(
        ScreenType::Loader,
        LoaderData{.onPop = opening.guarded([this] { onLoaderPop(); }),
                   .txt = "PLEASE WAIT! \nLeaderboards are taking some time to load.",
                   .secondText = "Sorry for inconvenience.\nLeaderboards are taking some time to load.",
                   .showSecondText = true,
                   .showErrorScreen = true});

    const auto onAnswer = [this, type](int status, const std::vector<LeaderBoard>& rows) {
        getLeaderboardCallback(type, status, rows);
    };
    if (checkAndLoadOfflineLB(type, isFirst)) {
        // The cached board is already in place under the loader, which just stays for its two
        // seconds.
        tween::after(request, loaderSeconds, closeLoader);
    } else if (cloudDatabase()) {
        leaderboards::FetchLBDataFromFirebase(type, request.guarded(onAnswer));
    } else {
        // Without a cloud the failure takes the same route as a failed fetch, after the loader has
        // been up for two seconds.
        tween::after(request, loaderSeconds, [onAnswer] { onAnswer(Constants::Failure, {}); });
    }
    logEvents(type);
}

// Returns true when a cached board has been shown, in which case the caller must not fetch. A miss
// on the first load of an opening also clears the saved data and saves the profile once more.
bool LeaderBoardScreen::checkAndLoadOfflineLB(int type, bool isFirst) {
    const auto cached =
        leaderboards::isOfflineLBApplied() ? leaderboards::getSavedLB(leaderboards::listKey(type)) : std::nullopt;
    if (!cached) {
        if (isFirst) {
            leaderboards::clearSaveData();
            ProfileWriter::instance().saveUserProfile(globals().userProfile, UserUpdateEndPoint::LB);
        }
        return false;
    }
    log::debug("Offline LB: {}", type);
    showLeaderboard(type, *cached);
    return true;
}

void LeaderBoardScreen::getLeaderboardCallback(int type, int status, const std::vector<LeaderBoard>& rows) {
    closeLoader();
    if (status != Constants::Success) {
        // Closing the notice leads to onLoaderPop, so a failure before any board was shown closes
        // the screen, while a later one leaves the former board in place.
        const auto onErrorInfoDialogPop = opening.guarded([this] { onLoaderPop(); });
        return showNotice(Texts::errorTitle, Texts::noInternetMsg, onErrorInfoDialogPop, true);
    }
    // Has to come before the save, because it fills currentLBList, and that list is what gets
    // cached.
    showLeaderboard(type, rows);
    // An empty board is not worth remembering for days.
    if (!rows.empty()) leaderboards::saveLB(currentLBList, leaderboards::listKey(type));
}

void LeaderBoardScreen::onLoaderPop() {
    // The loader can go away before the answer comes; the answer is then no longer wanted.
    request.dropPending();
    if (!isOneTimeLoaded) pop();
}

void LeaderBoardScreen::showLeaderboard(int type, const std::vector<LeaderBoard>& rows) {
    isOneTimeLoaded = true;
    currentLBList = rows;
    // Must precede loadLBUI, which reads displayLBType to decide on the own rank and to find its
    // cached row.
    setCurrentLBBtn(type);
    loadLBUI();
    checkAndShowNameChangeDialog();
}

void LeaderBoardScreen::loadOffLineLB(const std::vector<LeaderBoard>& rows) {
    // Rows handed in from outside are treated as a successful fetch, so a fetch still running is
    // dropped lest it replace them.
    request.dropPending();
    logEvents(Kind::RELATIVE_GROUP);
    getLeaderboardCallback(Kind::RELATIVE_GROUP, Constants::Success, rows);
}

void LeaderBoardScreen::logEvents(int type) const {
    leaderboards::logEvents(type, data.fromHome ? "home" : "GP");
}

void LeaderBoardScreen::setCurrentLBBtn(int type) {
    // These two kinds leave the tab colours and displayLBType as the previous board set them.
    if (type == Kind::WEEKLY || type == Kind::MONTHLY) return;
    displayLBType = type;
    LBTypeButtons->updateButtonColors(tabOf(type));
}

void LeaderBoardScreen::loadLBUI() {
    // Clears ownIndex first; populateLVLeaderboard sets it only when it finds the player, and an
    // old index would point into the wrong list.
    hidePlayerRank();
    populateLVLeaderboard();
    if (!ownIndex && displayLBType != Kind::FRIENDS) loadOwnRank();
}

void LeaderBoardScreen::populateLVLeaderboard() {
    const auto own = std::ranges::find(currentLBList, globals().userProfile.userId, &LeaderBoard::userId);
    if (own != currentLBList.end()) ownIndex = static_cast<int>(own - currentLBList.begin());
    // In the row itself, so that the cache keeps it.
    if (ownIndex && LeaderboardRow::isShownAsYou(*own)) own->firstName = "YOU";

    // The player's row must be there at once, to be scrolled to.
    lvLeaderboard->initListviewManager(static_cast<int>(currentLBList.size()), !ownIndex);
    lvLeaderboard->OnLeftImageClick = {"onListViewImageClick", onListViewImageClick};
    // Ranks are counted from the position in the list, so the first row is shown as 1 whatever
    // rank it carries.
    int rank = 0;
    for (const auto& row : currentLBList)
        lvLeaderboard->addItem(LeaderboardRow::describe(row, ++rank, isFullScoreDisplayStatus));
    lvLeaderboard->itemsCompleted();

    // Held by listShown so that hidePlayerRank, which clears ownIndex, also drops this call;
    // ShowLBUserStickyScore reads the index without a check.
    if (ownIndex) tween::after(listShown, snapDelay, [this] { ShowLBUserStickyScore(); });
}

void LeaderBoardScreen::ShowLBUserStickyScore() {
    // Index 12 scrolls to 8, which leaves four rivals above the player; index 7 or lower does not
    // scroll.
    if (*ownIndex > lastIndexInSight) lvLeaderboard->snapTo(*ownIndex - rivalsShownAbove);
    lvLeaderboard->SetUpLBForUserStickyScore(*ownIndex, true);
}

void LeaderBoardScreen::loadOwnRank() {
    if (leaderboards::isCachedForBestScore()) {
        if (const auto cached = leaderboards::getSavedOwnRow(displayLBType)) return populateUserLBData(*cached);
    }
    // The status is ignored: without a row the bar stays hidden and no error is shown.
    const auto getMyLeaderBoardRankCallback = [this](int, const std::optional<LeaderBoard>& row) {
        if (row) populateUserLBData(*row);
    };
    leaderboards::FetchOwnRank(displayLBType, request.guarded(getMyLeaderBoardRankCallback));
}

// Cached and fetched rows both pass through here, so a cached row is written back under its own
// key as well.
void LeaderBoardScreen::populateUserLBData(const LeaderBoard& row) {
    leaderboards::saveUserRank(row.rank, displayLBType);
    leaderboards::saveLB({row}, leaderboards::ownRowKey(displayLBType));
    userOwnLB = row;
    refreshOwnRows();

    // The list gives up 170 units at the bottom, and the bar slides up until its centre is at 85,
    // half its height.
    lvLeaderboard->fillParent(listInsets(ownRankHeight));
    ownRank->setActive(true);
    tween::moveY(*ownRank, ownRankHeight / 2, 0.7f).ease(Ease::OutElastic, 0.1f, 0.5f);
}

void LeaderBoardScreen::hidePlayerRank() {
    listShown.dropPending();
    ownIndex.reset();
    userOwnLB.reset();
    lvLeaderboard->fillParent(listInsets(0));
    // A slide still running would go on moving the bar after it has been put out of sight.
    tween::cancel(*ownRank);
    ownRank->setActive(false);
    // Below the screen's edge, where the next slide of populateUserLBData starts.
    ownRank->setY(-kit::space::banner - ownRankHeight);
}

void LeaderBoardScreen::refreshOwnRows() {
    if (userOwnLB) userLB->setData(LeaderboardRow::describeOwn(*userOwnLB, isFullScoreDisplayStatus));
}

void LeaderBoardScreen::checkAndShowNameChangeDialog() {
    const bool isGuest = globals().userProfile.firstName.find("Guest") != std::string::npos;
    if (!PopupRules::instance().doShowNameChangerPopup() || facebook().isLoggedIn() || !isGuest) return;
    // exchange returns the old flag and sets it in one step, so this offer appears at most once
    // until onOpen clears the flag, however many boards are loaded.
    if (!std::exchange(isNameChangedScreenShown, true)) showNameChangeDialog({});
}

void LeaderBoardScreen::showNameChangeDialog(Action onPop) {
    screens().pushScreen(
        ScreenType::NameAndAvatarSelectionScreen,
        NameAndAvatarSelectionScreenData{.onPop = std::move(onPop), .inputFieldText = globals().userProfile.firstName});
}

}  // namespace solvary
