#pragma once

#include "social/Callbacks.h"
#include "social/backend/BackendResult.h"

/// The requests that the game's own backend understands.
namespace solvary::backend {

/// The name of a record's first field, which can stand for a request's sub-type.
std::string GetName(auto record) {
    return std::string(record.fields().front().name);
}

/// Fetches and stores the rows that are newer than the stored ones.
void getSqlsDefFromCloud();

/// `type` is one of `LeaderBoardTypes`.
void getOwnLeaderBoard(const std::string& gameId, int type, CallBackDelegate<BackendResult> callBackMethod);
/// The backend keeps no friends' list, so that kind fails at once.
void getLeaderBoard(const std::string& gameId, int type, CallBackDelegate<BackendResult> callBackMethod);

}  // namespace solvary::backend
