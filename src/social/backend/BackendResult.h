#pragma once

#include <variant>

#include "foundation/records/ArchiveRows.h"
#include "foundation/records/LeaderBoard.h"
#include "foundation/records/UserProfile.h"
#include "social/backend/ZORVResponse.h"

namespace solvary {

struct UserDailyReward {
    int id = 0;
    int itemQty = 0;
    std::string msg;
    std::string confMsg;
    int isActive = 0;
    int isAvailed = 0;
    std::string serverDt;
    std::string availedDt;
    int isAbTestActive = 0;
    int rvHintQty = 0;
    std::string rvConMsg;
    std::string rvConfMsg;
    int doRvShow = 0;

    Fields fields() {
        return {FIELD(id),        FIELD(itemQty),   FIELD(msg),       FIELD(confMsg),        FIELD(isActive),
                FIELD(isAvailed), FIELD(serverDt),  FIELD(availedDt), FIELD(isAbTestActive), FIELD(rvHintQty),
                FIELD(rvConMsg),  FIELD(rvConfMsg), FIELD(doRvShow)};
    }
};

/// What a reply carried. The request's code decides which it is.
using BackendResult =
    std::variant<std::monostate, int, std::string, ZORVResponse, UserProfile, LeaderBoard, std::vector<UserProfile>,
                 std::vector<LeaderBoard>, std::vector<SqlsDef>, std::vector<UserDailyReward>>;

/// Reads a successful reply to one of `RequestCodes`, and stores what it brings. Throws when it cannot.
BackendResult handleReply(int requestCode, const ZORVResponse& reply);

}  // namespace solvary
