#pragma once

#include "foundation/records/Field.h"

namespace solvary {

/// Who the player is and how far they have come. Flags are 100 for yes and -100 for no (see Status).
struct BaseProfile {
    std::string userId{};   ///< Also the id of the cloud document.
    std::string emailId{};  ///< Account key of an Apple or Google sign-in, else "NA".
    std::string firstName{};
    std::string country{};     ///< English name, "UnKnown" until it has been looked up.
    std::string userImgUrl{};  ///< "0" also means none.
    std::string countryImgUrl{};
    std::string facebookId{};  ///< May be in its encrypted form.
    std::string currentOS{};
    std::string deviceUID{};
    std::string score{};  ///< Decimal, padded so that text order is numeric order: see AbbreviationUtility.
    std::string maxScore{};
    std::string totScore{};
    std::string savedGame{};  ///< A SavedGame as JSON, empty when no game is in progress.
    std::string blocks{};
    int appVersion = 0;
    std::string pushDeviceToken{};
    std::string fbAccessToken{};
    int isIAPUser = 0;
    int drCount = 0;  ///< Daily rewards claimed.
    int lastDRAvailedID = 0;
    std::string lastDRAvailedDT{};
    int adFreeSubType = 0;
    std::string adFreeExpiryDt{};

    /// The picture's link; for a social account, its path on the social network's picture host. The stored id may be
    /// encrypted, so the caller passes the plain one.
    std::string getNewImageUrl(std::string_view plainFacebookId) const;

    /// The same, but always a full link.
    std::string getImageUrl(std::string_view plainFacebookId) const;

    bool operator==(const BaseProfile&) const = default;
};

/// The one record that describes this installation's player: a database row and a cloud document.
struct UserProfile : BaseProfile {
    static constexpr std::string_view table = "UserProfile";

    std::string loginType{};  ///< One of LoginTypes.
    int userLevel = 0;
    int isAddFree = 0;
    int hideMe = 0;  ///< Hidden from the leaderboards.
    int adConsent = 0;
    int stars = 0;          ///< Diamonds, the one currency.
    int bnr = 0;            ///< Banners shown, over all runs.
    int ints = 0;           ///< Interstitials shown.
    int rv = 0;             ///< Rewarded videos completed.
    std::string network{};  ///< Install attribution, with campaign and siteId.
    std::string campaign{};
    std::string siteId{};
    std::string abTest{};
    std::string abTestId{};
    std::string adRev{};
    std::string iapRev{};
    int exp = 0;     ///< Highest block of the game in progress.
    int maxExp = 0;  ///< Highest block ever.
    int shuf = 0;    ///< From here to x2: how often each power-up was used.
    int swap = 0;
    int hammer = 0;
    int delete_ = 0;  ///< Stored and sent as "delete".
    int undo = 0;
    int du = 0;  ///< Double-ups taken.
    int bomb = 0;
    int x2 = 0;
    int installVersion = 0;
    std::string installDt{};
    std::string afId{};    ///< The attribution service's id for this device.
    std::string avatar{};  ///< Index of the chosen avatar.

    /// Makes this the profile of a new guest, with a fresh id.
    void populateDefaultValues();

    Fields fields();
    bool operator==(const UserProfile&) const = default;
};

/// Whether the cloud copy should follow this change.
bool isMajorChange(const UserProfile& before, const UserProfile& after);

}  // namespace solvary
