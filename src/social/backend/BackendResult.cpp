/*
 * Turns the payload of a successful backend reply into the alternative of BackendResult that its
 * request code calls for. handleReply picks the case, the helpers above it read the payload text,
 * and some of them write to the local database before returning. Exceptions are not caught here:
 * they pass to the caller, which has to treat them as a failed request.
 */
#include "social/backend/BackendResult.h"

#include "foundation/database/DatabaseManager.h"
#include "foundation/records/DataTypeExtension.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/RequestCodes.h"
#include "platform/Preferences.h"
#include "platform/Text.h"

namespace solvary {
namespace {

// Of several records the last one wins, so a list of A, B and C gives C. An empty list gives the
// monostate result, which is not an error.
template <Record R>
BackendResult lastOf(const std::string& list) {
    const auto records = listFromJson<R>(list);
    return records.empty() ? BackendResult() : records.back();
}

BackendResult storeSqls(const std::string& list) {
    // The whole list is read before the first row is saved, so a list that throws while being read
    // leaves the stored rows as they were.
    const auto rows = listFromJson<SqlsDef>(list);
    for (const SqlsDef& row : rows) database().SaveSqlsDef(row);
    return rows;
}

BackendResult storeProfile(const std::string& object) {
    const auto profile = fromJson<UserProfile>(object);
    database().UpdateUserProfile(profile);
    return profile;
}

void storeConfigs(const std::string& list) {
    auto rows = DataTypeExtension::ToFeatureConfigs(list);
    // The backend's rows have five tags.
    for (FeaturesConfig& row : rows) row.tag6.clear();
    database().SaveFeaturesConfigs(rows);
}

}  // namespace

BackendResult handleReply(int requestCode, const ZORVResponse& reply) {
    switch (requestCode) {
        case RequestCodes::GetUserProfile:
        case RequestCodes::GetUserProfileByFBId:
        case RequestCodes::GetUserProfileByAppleId: return lastOf<UserProfile>(reply.data);
        case RequestCodes::GetFrndsProfile: return listFromJson<UserProfile>(reply.data);
        case RequestCodes::SaveUserProfile: return storeProfile(reply.data);

        case RequestCodes::GetNormalLevelLeaderBoard:
        case RequestCodes::GetLeaderBoard: return listFromJson<LeaderBoard>(reply.data);
        case RequestCodes::GetOwnLeaderBoard:
        case RequestCodes::GetOwnLeaderBoardDC:
        case RequestCodes::GetOwnLeaderBoardTour: return lastOf<LeaderBoard>(reply.data);

        case RequestCodes::GetSqlsDef: return storeSqls(reply.data);
        case RequestCodes::GetUserDailyReward: return listFromJson<UserDailyReward>(reply.data);
        case RequestCodes::UploadImageToCloud: return reply.data.empty() ? BackendResult() : reply.data;
        case RequestCodes::GetSysGift:
        // The payload is a bare number as text, such as "3"; a text without a number has no value,
        // and value() then throws.
        case RequestCodes::AvailSysGift: return text::toInt(reply.data).value();

        case RequestCodes::GetConfigs: storeConfigs(reply.data); return reply;
        case RequestCodes::updateUserDeviceInfo: prefs().setString("isDeviceInfoSynced", "yes"); return {};
        case RequestCodes::RemoveMyData:
            // The mark is set after the clean-up, so a throw from the clean-up leaves it unset.
            database().cleanUpDB();
            prefs().setString("isDataRemoved", "yes");
            return reply;
        case RequestCodes::saveUserSession: return reply;
        // A code without a case still counts as answered, with an empty result.
        default: return {};
    }
}

}  // namespace solvary
