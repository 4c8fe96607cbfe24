/*
 * Builds the JSON bodies of the backend calls and hands each to ZORVHttpRequest with its request
 * code, manager and method name. The leaderboard calls share one body and pass on the caller's
 * callback, while the request for definitions ignores its result.
 */
#include "social/backend/BackendRequests.h"

#include <nlohmann/json.hpp>

#include "foundation/database/DatabaseManager.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/RequestCodes.h"
#include "social/backend/ZORVHttpRequest.h"

namespace solvary::backend {
namespace {

constexpr int indent = 2;

std::string leaderboardData(const std::string& gameId, int type) {
    const nlohmann::ordered_json data{{"lbId", gameId}, {"lbType", type}, {"maxScore", globals().userProfile.maxScore}};
    return data.dump(indent);
}

}  // namespace

void getSqlsDefFromCloud() {
    // The newest local timestamp goes out as updatedAt; with no local row, the default date takes
    // its place.
    const auto newest = database().GetSqlsWithMaxTs();
    const nlohmann::ordered_json data{{"updatedAt", newest ? newest->updatedAt : Constants::DefaultDateTime}};
    ZORVHttpRequest([](int, const BackendResult&) {}, RequestCodes::GetSqlsDef, "miscMgr", "GetSqlsDef",
                    data.dump(indent));
}

void getOwnLeaderBoard(const std::string& gameId, int type, CallBackDelegate<BackendResult> callBackMethod) {
    ZORVHttpRequest(std::move(callBackMethod), RequestCodes::GetOwnLeaderBoard, "leaderBoardMgr", "GetOwnLeaderBoard",
                    leaderboardData(gameId, type));
}

void getLeaderBoard(const std::string& gameId, int type, CallBackDelegate<BackendResult> callBackMethod) {
    // Friends boards are never requested. The callback hears the failure before this function
    // returns, so callers must be ready for it during the call, and an empty callback would throw
    // here.
    if (type == LeaderBoardTypes::FRIENDS) return callBackMethod(Constants::Failure, {});
    ZORVHttpRequest(std::move(callBackMethod), RequestCodes::GetLeaderBoard, "leaderBoardMgr", "GetLeaderBoard",
                    leaderboardData(gameId, type));
}

}  // namespace solvary::backend
