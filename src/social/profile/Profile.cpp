/*
 * Shows a player's profile: picture, name, flag, best score and ranks, with editing and account
 * sync only for the player's own. `build` lays out the parts once; each opening goes through
 * `loadUserProfile`, which fills them from the global profile or, for another player, from a
 * request made behind a loader. Both ways end in `populateProfile`. Name edits and account flows
 * change the global profile first, and the screen is then filled from it.
 */
#include "social/profile/Profile.h"

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/records/Codes.h"
#include "foundation/records/LeaderBoard.h"
#include "foundation/state/Countries.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/services/FacebookSdk.h"
#include "shell/PopupRules.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/dialogs/Loader.h"
#include "shell/screens/ScreensManager.h"
#include "social/ports/DeveloperPanel.h"
#include "social/sync/ProfileSync.h"

namespace solvary {
namespace {

constexpr float width = 980;
constexpr float pictureSide = 230;
constexpr Vec2 picturePosition{0, 66};
constexpr int scoreDigits = 6;

}  // namespace

void Profile::build() {
    auto& page = kit::page(*this, Texts::ProfileTexts::title, HANDLER(OnBtnBack));
    // The search has to follow `kit::page`, and `at(0)` relies on a backdrop being there by then.
    dialogBackground = findAll<kit::Backdrop>().at(0);
    auto& column = kit::column(page, kit::space::s);
    content = &column;
    auto& identity = kit::card(column, {}, {width, 430});
    buildIdentity(identity);
    buildStanding(column);
    syncSection = &column.add<SyncSection>([this](bool fromFacebook) { onAccountFlowEnd(fromFacebook); });
    userIdCopyController = &column.addAt<UserIdCopyController>({}, {width, 130});
    noti = &add<Notification2>();

    // Null in a build without developer tools; the two places are then not made either.
    if (auto* developerPanel = DeveloperPanel::find()) {
        auto& buttonPlace = page.bar().addAt({}, kit::space::iconButton);
        // The pin offset is the margin plus half the button's width, which keeps the whole button
        // inside the bar's right edge.
        buttonPlace.pin(anchor::right, {-kit::space::m - kit::space::iconButton.x / 2, 0});
        // Same position and size as the player's picture, and added after it, so the invisible
        // button lies over the picture.
        auto& unlockPlace = identity.addAt(picturePosition, {pictureSide, pictureSide});
        refreshDeveloperPanel = developerPanel->attach({*this, unlockPlace, buttonPlace, [this] { OnBtnBack(); }});
    }
}

void Profile::buildIdentity(Node& card) {
    // Positions count from the card's centre: with a height of 430, y = 215 puts the winter
    // picture's middle on the top edge.
    winterLayout = &kit::image(card, "ui/winter", {0, card.size().y / 2}, {width, 152});
    kit::icon(card, "ui/glow", 420, picturePosition).setColor(kit::palette::cyan.faded(0.4f));
    kit::icon(card, "ui/circle", pictureSide + 20, picturePosition);
    profileImage = &card.addAt<PlayerPicture>(picturePosition, {pictureSide, pictureSide});
    // A child of the picture, so its offset counts from the picture's centre and not the card's.
    auto& flagFrame = kit::sliced(*profileImage, "ui/round", 10, {104, -84}, {92, 72});
    flagImage = &kit::image(flagFrame, {}, {}, {80, 60});

    nameButton = &card.addAt<Button>({0, -134}, {kit::space::dialog, 104}, HANDLER(onBtnNameChangeClick));
    kit::well(*nameButton, {}, nameButton->size());
    nameText = &kit::label(*nameButton, "", kit::type::heading.plain(), {}, {kit::space::dialog - 220, 80});
    pencilImage = &kit::icon(*nameButton, "icons/edit", 56);
    pencilImage->pin(anchor::right, {-kit::space::l, 0});

    giftManager = &card.add<GiftManager>();
    giftManager->setPosition({340, picturePosition.y});
}

void Profile::buildStanding(Node& column) {
    auto& best = kit::card(column, {}, {width, 150});
    // 90 - 980 / 2 = -400, which is 90 in from the card's left edge.
    kit::icon(best, "icons/crown", 104, {90 - width / 2, 6});
    kit::label(best, "Best Score", kit::type::body.aligned(TextAnchor::MiddleLeft), {-180, 4}, {280, 80});
    bestScoreText = &kit::label(best, "", kit::type::title.colored(kit::palette::gold).aligned(TextAnchor::MiddleRight),
                                {210, 4}, {460, 100});

    // Two cards and the gap between them fill the column's width exactly.
    const Vec2 rankSize{(width - kit::space::s) / 2, 180};
    auto& ranks = kit::row(column, kit::space::s);
    globalRank = &ranks.add<RankCard>(rankSize, LeaderBoardTypes::GLOBAL, "Global Rank", Vec2{100, 100});
    globalRank->icon().setSprite("icons/globe");
    // Its icon is set in `updateFlagUI`, once the country of the shown profile is known.
    countryRank = &ranks.add<RankCard>(rankSize, LeaderBoardTypes::COUNTRY, "Country Rank", Vec2{96, 72});
}

void Profile::onOpen() {
    refreshDeveloperPanel();
    loadUserProfile(data.userId);
    giftManager->init();
    // Narrower than 16:9, the content shrinks to keep its proportions.
    content->setScale(kit::tallScreenScale());
    uiGlobals().isWinterEvent = PopupRules::instance().getDecBaseEventstatus();
    winterLayout->setActive(uiGlobals().isWinterEvent);
}

void Profile::onClose() {
    globalRank->close();
    countryRank->close();
}

// Grows backdrop and content from nothing. `OutBack` overshoots a little before settling; the
// content starts 0.023 s after the backdrop and ends at 0.056 + 0.464 = 0.52 s.
void Profile::initAnim() {
    constexpr float seconds = 0.464f;
    constexpr float backgroundDelay = 0.033f;
    constexpr float contentDelay = 0.056f;
    dialogBackground->setScale(0);
    content->setScale(0);
    tween::scale(*dialogBackground, 1, seconds).delay(backgroundDelay).ease(Ease::OutBack);
    tween::scale(*content, 1, seconds).delay(contentDelay).ease(Ease::OutBack);
}

void Profile::loadUserProfile(const std::string& userId) {
    // The id alone decides whether the profile is the player's own, and with it whether the sync
    // section, the name button and the pencil are available.
    const bool isOwn = userId == globals().userProfile.userId;
    syncSection->setActive(isOwn);
    syncSection->updateSyncBtnUI();
    nameButton->setInteractable(isOwn);
    pencilImage->setActive(isOwn);
    userIdCopyController->resetUI();
    if (isOwn) {
        globalRank->load();
        countryRank->load();
        return populateProfile(globals().userProfile);
    }

    globalRank->loadOthers();
    countryRank->loadOthers();
    // Pushed before the request goes out, so that the loader is there for the callback to close.
    // Popping the loader ends this screen too, as there is no profile to show yet.
    screens().pushScreen(ScreenType::Loader, LoaderData{.onPop = opening.guarded([this] { finish(); })});
    // Guarded by `opening`, so an answer that belongs to an earlier opening does not fill the
    // screen.
    ProfileSync::instance().getPlayerProfile(
        userId,
        opening.guarded([this](int, const std::optional<UserProfile>& profile) { getPlayerProfileCallback(profile); }));
}

void Profile::getPlayerProfileCallback(const std::optional<UserProfile>& profile) {
    closeLoader();
    if (profile) return populateProfile(*profile);
    // No profile came, so the screen has nothing to show and finishes with the notice.
    showNotice(Texts::ProfileTexts::title, Texts::noInternetMsg, opening.guarded([this] { finish(); }), true);
}

void Profile::populateProfile(const UserProfile& profile) {
    nameText->setText(profile.firstName);
    // The score is stored as text and may exceed the built-in integers, hence `BigInt`. Text that
    // is no number counts as 0.
    bestScoreText->setText(
        AbbreviationUtility::AbbreviateScore(BigInt::tryParse(profile.maxScore).value_or(0), scoreDigits));
    // The avatar is shown only when the address is empty; with an address, the placeholder stands
    // until the picture arrives.
    profileImage->show(player_pictures::address(profile.facebookId, profile.userImgUrl, "height=128&width=128"),
                       player_pictures::avatar(profile.avatar));
    updateFlagUI(profile.country);
}

void Profile::updateFlagUI(const std::string& country) {
    // A country that the table does not know keeps the flag shown before.
    const Country* known = findCountryByName(country);
    // The index in the table, found by subtracting pointers, so `known` must point into
    // `countries()`; -1 for an unknown country.
    log::debug("{} {}", country, known ? known - countries().data() : -1);
    if (known) flagSprite = Sprite::flag(known->code);
    flagImage->setSprite(flagSprite);
    countryRank->icon().setSprite(flagSprite);
}

void Profile::onAccountFlowEnd(bool fromFacebook) {
    // Must come before `refreshDeveloperPanel` below, which shows or hides the tools by this flag.
    if (fromFacebook) uiGlobals().isDeveloperUser = ProfileWriter::instance().isDeveloper();
    // Reads the id afresh, since the account flow may have changed the player.
    loadUserProfile(globals().userProfile.userId);
    if (fromFacebook) refreshDeveloperPanel();
}

void Profile::onBtnNameChangeClick() {
    playClick();
    const auto& profile = globals().userProfile;
    // Players signed in with an account change only the name; the others may also pick an avatar.
    // That second screen writes the global profile itself, so `refresh` takes no arguments and
    // just fills this screen again.
    if (facebook().isLoggedIn() || profile.loginType == LoginTypes::Google) {
        const auto onSave = opening.guarded([this](const std::string& name) { onNameEndEditingInputField(name); });
        screens().pushScreen(ScreenType::NameChangeScreen,
                             NameChangeScreenData{.onSave = onSave, .inputFieldText = profile.firstName});
    } else {
        const auto refresh = opening.guarded([this] { populateProfile(globals().userProfile); });
        screens().pushScreen(ScreenType::NameAndAvatarSelectionScreen,
                             NameAndAvatarSelectionScreenData{.onPop = refresh, .inputFieldText = profile.firstName});
    }
}

void Profile::onNameEndEditingInputField(const std::string& name) {
    constexpr std::size_t shortestName = 5;
    constexpr float toastSeconds = 3;

    auto& profile = globals().userProfile;
    // An unchanged name skips both the length check and the save.
    if (name != profile.firstName) {
        // Spaces do not count, and decoding makes the length one of characters, not bytes. "Jo
        // Ann" has 5 and passes, "A b c d" has 4 and is refused. The stored name keeps its spaces.
        if (text::decode(text::replaced(name, " ", "")).size() >= shortestName) {
            profile.firstName = name;
            ProfileWriter::instance().updateUserProfile(profile, true);
        } else {
            noti->show("Name should have at least 5 characters", toastSeconds);
        }
    }
    // Runs in all cases: after a refusal it puts the stored name back.
    nameText->setText(profile.firstName);
}

}  // namespace solvary
