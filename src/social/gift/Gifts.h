#pragma once

#include <optional>

#include "foundation/records/UserDataRestoreDef.h"
#include "platform/Owner.h"
#include "platform/Singleton.h"
#include "social/Callbacks.h"

namespace solvary {

/// What a gift gives a profile, once the values that are unset, out of range or of no use are left out.
struct Grants {
    std::optional<int> diamonds;
    std::optional<int> restoredBlock;
    bool adFree = false;
};

/// The gift that support may have placed in the cloud for this player. Each is given once: until the cloud has
/// confirmed the record's reset, the device remembers having taken it.
class Gifts : public Singleton<Gifts>, private Owner {
public:
    /// Succeeds when a gift waits, and then keeps it for `take` and `ApplyUserGift`.
    void checkForGameRestore(StatusCallBackDelegate callBackMethod);
    const std::optional<UserDataRestoreDef>& getRestoreData() const { return giftAwarded; }

    /// Gives the kept gift, a restored game included. Nothing when none is kept, when it has been given already, or
    /// when it was read for another player.
    std::optional<Grants> take();
    /// The same, except that a restore only sets the highest block ever and leaves the game in progress alone.
    void ApplyUserGift();

    /// Asks again for a reset that the cloud has not confirmed.
    void retryPendingReset();

private:
    /// Gives all but the restore, and resets the record.
    std::optional<Grants> redeem();
    /// A record that is missing or unreadable has nothing set.
    void GetUserGift(const std::string& userId, CallBackDelegate<UserDataRestoreDef> onRecord);
    void SetUserGiftAvailed(const std::string& userId);

    /// The last record read that held anything; still there once it has been taken.
    std::optional<UserDataRestoreDef> giftAwarded;
    std::string recipient;
    bool isTaken = false;
};

}  // namespace solvary
