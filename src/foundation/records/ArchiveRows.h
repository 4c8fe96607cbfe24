/*
 * Declares plain rows, each with its table's name, its columns as members and a list of those
 * columns for the code that handles records in general. The rows hold values only and check
 * nothing.
 */
#pragma once

#include "foundation/records/Field.h"

namespace solvary {

// Rows of the tables that only older releases filled. The tables are still created, so that one schema fits all.

/// A maintenance statement. It is data only: its text is never run.
struct SqlsDef {
    static constexpr std::string_view table = "SqlsDef";

    // Each member has an initial value, so a fresh row holds empty texts and zeros, never
    // indeterminate numbers.
    std::string id{};
    std::string title{};
    std::string sqlOrder{};
    std::string sqlText{};
    int status = 0;
    std::string updatedAt{};

    // A new member must be added to this list by hand. The defaulted comparison takes it in by
    // itself, so a column forgotten here would still make two rows unequal.
    Fields fields() {
        return {FIELD(id), FIELD(title), FIELD(sqlOrder), FIELD(sqlText), FIELD(status), FIELD(updatedAt)};
    }
    bool operator==(const SqlsDef&) const = default;
};

// The one row here without an `id`; the version text comes first in its list instead.
struct AppVersions {
    static constexpr std::string_view table = "AppVersions";

    std::string ver{};
    std::string title{};
    std::string desc{};
    std::string url{};
    std::string msgText{};
    std::string os{};
    int isFUReq = 0;

    Fields fields() {
        return {FIELD(ver), FIELD(title), FIELD(desc), FIELD(url), FIELD(msgText), FIELD(os), FIELD(isFUReq)};
    }
    bool operator==(const AppVersions&) const = default;
};

struct UserLevelDef {
    static constexpr std::string_view table = "UserLevelDef";

    int id = 0;
    int startScore = 0;
    int endScore = 0;

    Fields fields() { return {FIELD(id), FIELD(startScore), FIELD(endScore)}; }
    bool operator==(const UserLevelDef&) const = default;
};

struct DailyRewardDef {
    static constexpr std::string_view table = "DailyRewardDef";

    int id = 0;
    // The month is held as a number and as a text, and nothing here keeps the two in step, so set
    // them together.
    int monthNo = 0;
    std::string monthText{};
    int year = 0;
    int itemOrder = 0;
    int itemQty = 0;
    std::string itemDesc{};
    std::string confMsg{};
    int isActive = 0;
    int isAvailed = 0;
    // Dates are compared as texts: the same moment written in two ways makes two different rows.
    std::string availedDt{};

    Fields fields() {
        return {FIELD(id),       FIELD(monthNo), FIELD(monthText), FIELD(year),      FIELD(itemOrder), FIELD(itemQty),
                FIELD(itemDesc), FIELD(confMsg), FIELD(isActive),  FIELD(isAvailed), FIELD(availedDt)};
    }
    bool operator==(const DailyRewardDef&) const = default;
};

}  // namespace solvary
