/*
 * Holds one leaderboard row, the ids of the board kinds and the key under which a list of rows is
 * stored.
 */
#pragma once

#include "foundation/records/Field.h"

namespace solvary {

// A relative id is a hundred times its plain counterpart: COUNTRY is 70 and RELATIVE_COUNTRY 7000.
struct LeaderBoardTypes {
    static constexpr int GROUP = 5;
    static constexpr int GLOBAL = 10;
    static constexpr int FRIENDS = 20;
    static constexpr int WEEKLY = 50;
    static constexpr int MONTHLY = 60;
    static constexpr int COUNTRY = 70;
    static constexpr int RELATIVE_GROUP = 500;
    static constexpr int RELATIVE_GLOBAL = 1000;
    static constexpr int RELATIVE_COUNTRY = 7000;
};

/// One row of a leaderboard.
struct LeaderBoard {
    std::string userId{};
    std::string firstName{};
    std::string facebookId{};
    std::string score{};
    int rank = 0;
    std::string careerRank{};
    std::string country{};
    std::string avatar{};
    int type = 0;  ///< One of LeaderBoardTypes.
    std::string userImgUrl{};

    // An empty careerRank is written as null, the other empty texts as "".
    Fields fields() {
        return {FIELD(userId),    FIELD(firstName), FIELD(facebookId),
                FIELD(score),     FIELD(rank),      FIELD(careerRank, Nullable),
                FIELD(country),   FIELD(avatar),    FIELD(type),
                FIELD(userImgUrl)};
    }
    bool operator==(const LeaderBoard&) const = default;
};

/// The stored form of a fetched leaderboard: `listToJson(rows, LeaderboardList::key)`.
struct LeaderboardList {
    // Writer and reader must both pass this key: with another one, listFromJson finds nothing and
    // returns an empty list without an error.
    static constexpr std::string_view key = "leaderboard";
};

}  // namespace solvary
