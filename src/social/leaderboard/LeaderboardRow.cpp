/*
 * Turns a leaderboard record into the content of a list row, and builds the parts that show it.
 * The describe functions only gather texts and sprites; onCreate lays out empty parts, which the
 * list fills and refills through setData. The player's own row is recognised by user id and gets a
 * card of another colour.
 */
#include "social/leaderboard/LeaderboardRow.h"

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/kit/Kit.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Text.h"
#include "platform/services/FacebookSdk.h"

namespace solvary {
namespace {

constexpr std::size_t longestName = 15;
constexpr std::size_t keptOfLongName = 13;
constexpr std::size_t keptOfGuestName = 4;
constexpr int shortScoreDigits = 6;

constexpr Color ownInk = Color::hex(0x17A17A);
constexpr Color ownRingColor = Color::hex(0x0A6752);

bool isOwn(const LeaderBoard& row) {
    return row.userId == globals().userProfile.userId;
}

std::string scoreText(const std::string& score, bool fullScore) {
    // A score that does not parse is shown as 0.
    const auto value = BigInt::tryParse(score).value_or(0);
    return fullScore ? value.toGroupedString() : AbbreviationUtility::AbbreviateScore(value, shortScoreDigits);
}

}  // namespace

std::string LeaderboardRow::getPlayerName(const LeaderBoard& row) {
    // Decoded first, so that lengths count characters rather than bytes and a cut cannot split
    // one.
    auto name = text::decode(row.firstName);
    if (name.find(U"Guest") != name.npos && !uiGlobals().isDeveloperUser) {
        // A name that contains "Guest" has at least 5 characters, so taking the last 4 is within
        // bounds. "Guest_48213" becomes "Guest... 8213", which at 13 characters escapes the cut
        // below.
        name = U"Guest... " + name.substr(name.size() - keptOfGuestName);
    }
    // 15 characters stay whole; a name of 20 keeps 13 and gets three dots, 16 in all.
    if (name.size() > longestName) name = name.substr(0, keptOfLongName) + U"...";
    return text::encode(name);
}

bool LeaderboardRow::isShownAsYou(const LeaderBoard& row) {
    return isOwn(row) && !facebook().isLoggedIn() && row.firstName.find("Guest") != std::string::npos;
}

bool LeaderboardRow::doShowInLB(const std::string& score) {
    return score.size() >= AbbreviationUtility::storedScoreLength;
}

std::string LeaderboardRow::getTextTag() {
    constexpr int usualWidth = 18;
    constexpr int widthBeforeScaling = 20;
    const float scale = kit::tallScreenScale();
    // A scale of 0.75 gives a width of 15; from 1 upwards it is 18.
    return "<mspace=" + std::to_string(scale < 1 ? static_cast<int>(scale * widthBeforeScaling) : usualWidth) + ">";
}

// The rank comes as an argument because rows fetched for a list carry none. The user id goes into
// the hidden field, the key that the list passes to its click listeners.
ListViewItemDesc LeaderboardRow::describe(const LeaderBoard& row, int rank, bool fullScore) {
    return {.rowIndex = std::to_string(rank),
            .leftImage1Url = player_pictures::address(row.facebookId, row.userImgUrl),
            .leftText1 = getPlayerName(row),
            .rightText1 = scoreText(row.score, fullScore),
            .leftImage1Sprite = player_pictures::avatar(row.avatar),
            .leftImage2Sprite = player_pictures::getUserFlag(row.country),
            .backgroundSprite = Sprite("ui/card").inked(isOwn(row) ? ownInk : kit::palette::card),
            .hiddenField1 = row.userId};
}

ListViewItemDesc LeaderboardRow::describeOwn(const LeaderBoard& row, bool fullScore) {
    const UserProfile& own = globals().userProfile;
    // Starts from the ordinary row and then replaces the name and picture, so the score, flag and
    // card stay as in the list.
    ListViewItemDesc desc = describe(row, row.rank, fullScore);
    desc.rowIndex = "Rank:\n" + desc.rowIndex;
    desc.leftText1 = "You";
    desc.leftImage1Url = player_pictures::ownAddress(own);
    desc.leftImage1Sprite = player_pictures::avatar(own.avatar);
    // Under the list, the player's picture keeps its ring; in the list only the card tells the row apart.
    desc.leftImageMaskStatus = true;
    return desc;
}

void LeaderboardRow::onCreate() {
    constexpr float pictureSide = 100;
    const auto fromLeft = [](auto& part, float x) {
        part.pin(anchor::left, {x, 3});
        return &part;
    };

    backgroundImage = &kit::card(*this, {}, {});
    backgroundImage->fillParent();
    if (hasSheen) {
        constexpr float sheen = 0.1f;
        Image& light = kit::card(*backgroundImage, {}, {});
        light.fillParent();
        light.setColor(Color::white().faded(sheen));
    }
    indexText = fromLeft(kit::label(*this, "", kit::type::body.outlined(kit::palette::ink, 0.05f), {}, {104, 88}), 80);

    // The handler is empty here; the list binds one each time it fills the row.
    leftImageButton = fromLeft(addAt<Button>({}, {pictureSide, pictureSide}, Handler{}), 200);
    // The circle is 12 wider than the picture that is laid over it, which leaves a ring of 6 on
    // every side.
    leftImageMask = &kit::icon(*leftImageButton, "ui/circle", pictureSide + 12);
    leftImageMask->setColor(ownRingColor);
    leftImage = &leftImageButton->addAt<PlayerPicture>({}, leftImageButton->size());
    leftImage2 = fromLeft(addAt<PlayerPicture>({}, {56, 42}), 300);

    leftText1 =
        fromLeft(kit::label(*this, "", kit::type::body.plain().aligned(TextAnchor::MiddleLeft), {}, {340, 70}), 518);
    rightText1 = &kit::label(*this, "", kit::type::body.colored(kit::palette::gold).aligned(TextAnchor::MiddleRight),
                             {}, {260, 108});
    rightText1->pin(anchor::right, {-166, 3});
}

}  // namespace solvary
