// Documents of the cloud: a player's profile, the gift that support left, and the feedback that the player wrote.
#include <nlohmann/json.hpp>

#include "foundation/database/DatabaseManager.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "fuzz/FuzzGame.h"
#include "platform/Http.h"
#include "platform/services/DocumentStore.h"
#include "social/gift/Gifts.h"
#include "social/sync/Cloud.h"
#include "social/sync/ProfileDocument.h"
#include "social/sync/ProfileSync.h"

namespace solvary::fuzz {
namespace {

/// The first byte tells which document the rest is.
enum Kind : char { Profile = 'P', Gift = 'G', Feedback = 'F' };

constexpr int largestCount = 1'000'000'000;

/// What the reader promises of any document, and that the database keeps it as it came.
void checkProfile(const UserProfile& read) {
    require(read.score.find_first_not_of("0123456789") == std::string::npos, "the score is no number");
    require(read.maxScore.find_first_not_of("0123456789") == std::string::npos, "the best score is no number");
    require(read.firstName.find('\n') == std::string::npos && read.firstName.size() <= 400, "the name breaks lines");
    require(read.userImgUrl.empty() || isWebAddress(read.userImgUrl), "the picture comes from elsewhere");
    require(read.exp >= 0 && read.exp <= Constants::infinityExp, "the profile is out of range");
    for (const int count : {read.drCount, read.rv, read.hammer, read.bomb, read.x2})
        require(count >= 0 && count <= largestCount, "a count is out of range");
    // Writing adds this device's version; after one round the document no longer changes.
    const UserProfile once = profile_document::read(profile_document::write(read));
    require(toJson(profile_document::read(profile_document::write(once))) == toJson(once),
            "the profile changes each time it is written and read again");
}

void storeAndReload(const UserProfile& read) {
    const UserProfile own = globals().userProfile;
    if (database().SyncUserDetailAsPerCloudProfile(read)) {
        // The database fills in dates that were left empty; after that the row stays as it is.
        const auto stored = database().GetUserProfile();
        require(stored && stored->userId == read.userId && stored->stars == read.stars &&
                    stored->maxScore == read.maxScore && stored->savedGame == read.savedGame,
                "the stored profile does not read back");
        require(database().SyncUserDetailAsPerCloudProfile(*stored), "a stored profile cannot be stored again");
        require(toJson(database().GetUserProfile().value()) == toJson(*stored), "the stored profile keeps changing");
    }
    require(database().SyncUserDetailAsPerCloudProfile(own), "the own profile cannot be stored again");
}

/// Support writes the gift records and their amounts count as they stand, but each gift is given once.
void takeGift(FuzzGame& game, const std::string& document) {
    const UserProfile before = globals().userProfile;
    try {
        DocumentStore::instance().backend().set(Collections::gifts, before.userId, document);
    } catch (const std::exception&) {
        return;  // The store takes no such document, so no reader will meet it.
    }
    const auto lookForGift = [&] {
        std::optional<int> status;
        Gifts::instance().checkForGameRestore([&](int result) { status = result; });
        require(game.driver.waitUntil([&] { return status.has_value(); }, 1), "the gift was never looked for");
        return *status == Constants::Success;
    };
    if (lookForGift()) {
        Gifts::instance().ApplyUserGift();
        require(!lookForGift(), "a gift can be taken twice");
    }
    require(database().SyncUserDetailAsPerCloudProfile(before), "the own profile cannot be stored again");
}

/// The player's text goes into a document that reads back as JSON holding it.
void writeFeedback(const std::string& review) {
    const std::string& player = globals().userProfile.userId;
    DocumentStore::instance().backend().remove(Collections::feedback, player);
    ProfileSync::instance().logUserReview(review, 4);
    const auto written = DocumentStore::instance().backend().get(Collections::feedback, player);
    require(written.has_value(), "the feedback was not written");
    const auto document = nlohmann::json::parse(*written, nullptr, false);
    require(document.is_object() && document.value("stars", 0) == 4, "the feedback does not read back");
}

}  // namespace

std::vector<std::string> seeds(FuzzGame&) {
    const std::string profile = profile_document::write(globals().userProfile);
    return {char(Profile) + profile,
            char(Gift) + toJson(UserDataRestoreDef{.coins = 500, .maxExp = 20, .isAddFree = 100, .gameRestore = 100}),
            char(Gift) + toJson(UserDataRestoreDef{}), char(Feedback) + std::string("Lovely game, but the ads…")};
}

void readInput(FuzzGame& game, std::string_view input) {
    if (input.empty()) return;
    stopCopyingReports();
    const std::string text(input.substr(1));
    switch (input[0]) {
        case Profile: {
            checkProfile(profile_document::read(text));
            // Signing in takes the furthest of the account's documents, and only those with a user id.
            if (const auto taken = profile_document::furthest({text})) storeAndReload(*taken);
            break;
        }
        case Gift: takeGift(game, text); break;
        case Feedback: writeFeedback(text); break;
        default: return;
    }
    game.check();
}

}  // namespace solvary::fuzz
