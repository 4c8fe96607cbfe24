/*
 * Brings a player's gift record from the cloud into the profile and keeps it from being given
 * again. checkForGameRestore reads the record and holds it in memory; take and ApplyUserGift both
 * go through redeem, which credits the profile, marks the record as taken on the device and asks
 * the cloud to reset it. The mark is the record's JSON under a key for the player. It is deleted
 * when the reset is confirmed or when a read finds a different record.
 */
#include "social/gift/Gifts.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/records/Codes.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "shell/Economy.h"
#include "shell/ports/ProfileWriter.h"
#include "social/sync/Cloud.h"
#include "social/sync/StaleScene.h"

namespace solvary {
namespace {

/// Holds the record that this player has taken, until its reset is confirmed.
std::string takenGiftKey(const std::string& userId) {
    return "takenGift_" + userId;
}

Grants grantsOf(const UserDataRestoreDef& gift, const UserProfile& profile) {
    Grants grants;
    // The records are written by the game's operators: their amounts are taken as they stand.
    if (gift.coins != UserDataRestoreDef::notSet) grants.diamonds = gift.coins;
    // A restore needs both fields, and what it grants is maxExp: with maxExp 40 the block is 40 if
    // gameRestore is set, and nothing if it is not.
    if (gift.gameRestore != UserDataRestoreDef::notSet && gift.maxExp != UserDataRestoreDef::notSet) {
        grants.restoredBlock = gift.maxExp;
    }
    // A profile that already has ad removal gets no grant for it, and so no message either.
    grants.adFree = gift.isAddFree == Status::YES && profile.isAddFree == Status::NO;
    return grants;
}

}  // namespace

void Gifts::checkForGameRestore(StatusCallBackDelegate callBackMethod) {
    // This check has to come first, because GetUserGift uses the store without testing it.
    if (!cloudDatabase()) return callBackMethod(Constants::Failure);

    // A copy, since the current player may have changed by the time the record arrives; the gift
    // belongs to the one it was asked for.
    const std::string userId = globals().userProfile.userId;
    GetUserGift(userId, [=, this](int status, const UserDataRestoreDef& gift) {
        if (status != Constants::Success) return callBackMethod(status);

        // The same record as the one marked means that its reset has not got through, so the reset
        // is sent again and no gift is reported.
        if (prefs().getString(takenGiftKey(userId)) == toJson(gift)) {
            SetUserGiftAvailed(userId);
            return callBackMethod(Constants::Failure);
        }
        prefs().deleteKey(takenGiftKey(userId));
        // A record with nothing set is what SetUserGiftAvailed writes, and it means that no gift
        // waits.
        if (gift == UserDataRestoreDef{}) return callBackMethod(Constants::Failure);

        giftAwarded = gift;
        recipient = userId;
        isTaken = false;
        callBackMethod(Constants::Success);
    });
}

void Gifts::GetUserGift(const std::string& userId, CallBackDelegate<UserDataRestoreDef> onRecord) {
    const auto onRead = guarded([onRecord](const DocumentStore::Read& read) {
        if (read.ok() && !read.value) log::debug("GetAndApplyUserGift:Rewards are null");
        // A missing value is read as empty text; whatever cannot be read becomes a record with
        // nothing set. The read's status is passed on beside it, so the caller can still tell a
        // failed read.
        const auto record = fromUntrustedJson<UserDataRestoreDef>(read.value.value_or(""));
        onRecord(statusOf(read), record.value_or(UserDataRestoreDef{}));
    });
    cloudDatabase()->get(Collections::gifts, userId, onRead);
}

std::optional<Grants> Gifts::take() {
    const auto grants = redeem();
    if (grants && grants->restoredBlock) {
        Economy::instance().generateSaveGame(*grants->restoredBlock);
        retireStaleScene();
    }
    return grants;
}

void Gifts::ApplyUserGift() {
    if (!giftAwarded) log::debug("GetAndApplyUserGift:Rewards are null");
    const auto grants = redeem();
    if (!grants || !grants->restoredBlock) return;
    // redeem has already saved the profile without the restored block, so the profile is saved
    // once more after this change.
    globals().userProfile.maxExp = *grants->restoredBlock;
    ProfileWriter::instance().updateUserProfile(globals().userProfile, true);
}

std::optional<Grants> Gifts::redeem() {
    UserProfile& profile = globals().userProfile;
    // The record stays in memory once taken; only a new read replaces it. Another player's is not theirs to take.
    if (!giftAwarded || isTaken || recipient != profile.userId) return std::nullopt;

    const UserDataRestoreDef& gift = *giftAwarded;
    // Set before anything is given, so a second call finds the gift gone.
    isTaken = true;
    const Grants grants = grantsOf(gift, profile);
    // A sum beyond the counter's range would wrap round; it stops at the end instead.
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    constexpr std::int64_t least = std::numeric_limits<int>::min();
    // With 2147483600 stars and a grant of 100 the 64-bit sum is 2147483700, which becomes
    // 2147483647.
    profile.stars =
        static_cast<int>(std::clamp(std::int64_t{profile.stars} + grants.diamonds.value_or(0), least, most));
    if (grants.adFree) profile.isAddFree = Status::YES;
    // The mark must be stored before the reset is sent: if the reset fails or the game ends first,
    // the next read recognises the record by it.
    prefs().setString(takenGiftKey(recipient), toJson(gift));
    ProfileWriter::instance().updateUserProfile(profile, true);
    SetUserGiftAvailed(recipient);
    return grants;
}

void Gifts::retryPendingReset() {
    // Reading first keeps a newer gift from being reset unseen.
    if (prefs().hasKey(takenGiftKey(globals().userProfile.userId))) checkForGameRestore([](int) {});
}

// Overwrites the record with an unset one rather than deleting it. When the write fails the mark
// stays, and retryPendingReset has something to act on.
void Gifts::SetUserGiftAvailed(const std::string& userId) {
    cloudDatabase()->set(Collections::gifts, userId, toJson(UserDataRestoreDef{}),
                         guarded([userId](const DocumentStore::Written& reset) {
                             if (reset.ok()) prefs().deleteKey(takenGiftKey(userId));
                         }));
}

}  // namespace solvary
