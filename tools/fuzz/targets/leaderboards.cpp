// The leaderboards last fetched, as the preferences keep them for a visit without the cloud.
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "fuzz/FuzzGame.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "social/leaderboard/LeaderboardCache.h"
#include "social/leaderboard/LeaderboardRow.h"

namespace solvary::fuzz {
namespace {

constexpr int types[] = {LeaderBoardTypes::GROUP, LeaderBoardTypes::GLOBAL, LeaderBoardTypes::COUNTRY};

bool isPictureAddress(const std::string& address) {
    // An empty address passes as no picture, and one that starts with a slash passes without being
    // a web address.
    return address.empty() || address.starts_with('/') || isWebAddress(address);
}

/// Each row is shown as the screen shows it: with a score in digits and a picture from the web or from nowhere.
void showRows(const std::vector<LeaderBoard>& rows) {
    int rank = 0;
    for (const LeaderBoard& row : rows) {
        for (const bool fullScore : {false, true}) {
            // The rank goes up with each description, not with each row: the first row is
            // described at 1 and 2, the second at 3 and 4. The row's own stored rank is left to
            // describe().
            const ListViewItemDesc shown = LeaderboardRow::describe(row, ++rank, fullScore);
            require(!shown.rightText1.empty(), "a row shows no score");
            require(isPictureAddress(shown.leftImage1Url),
                    "a row's picture comes from elsewhere: " + shown.leftImage1Url);
        }
    }
}

LeaderBoard rowOf(const std::string& name, const std::string& score, int type) {
    return {.userId = "u-" + name, .firstName = name, .score = score, .rank = 1, .country = "Peru", .type = type};
}

}  // namespace

std::vector<std::string> seeds(FuzzGame&) {
    // The first two scores are padded with zeros and the third is a bare "77", so the inputs start
    // from both forms.
    const std::vector<LeaderBoard> rows{
        rowOf("Ada", "000000000000000000000000000000012000", LeaderBoardTypes::GLOBAL),
        rowOf("Guest 12345", "000000000000000000000000000000000900", LeaderBoardTypes::GLOBAL),
        {.userId = "u-b",
         .firstName = "Bé",
         .facebookId = "1234",
         .score = "77",
         .rank = 3,
         .careerRank = "2",
         .country = "Japan",
         .avatar = "4",
         .type = LeaderBoardTypes::COUNTRY,
         .userImgUrl = "https://example.com/b.png"}};
    // A full list, an empty one and a list of one row; the parentheses make that last vector one
    // copy of the first row.
    return {listToJson(rows, LeaderboardList::key), listToJson(std::vector<LeaderBoard>{}, LeaderboardList::key),
            listToJson(std::vector(1, rows[0]), LeaderboardList::key)};
}

void readInput(FuzzGame& game, std::string_view input) {
    // The same bytes serve as list and as own row for each type, so one input reaches both
    // readers.
    for (const int type : types) {
        prefs().setString(leaderboards::listKey(type), input);
        if (const auto rows = leaderboards::getSavedLB(leaderboards::listKey(type))) {
            showRows(*rows);
        } else {
            // The key was set just above, so it can be missing here only if reading removed it.
            require(!prefs().hasKey(leaderboards::listKey(type)), "an unreadable leaderboard is kept");
        }
        prefs().setString(leaderboards::ownRowKey(type), input);
        // An own row that does not read is simply passed over, with no demand on its key.
        if (const auto own = leaderboards::getSavedOwnRow(type)) showRows({*own});
    }
    game.check();
}

}  // namespace solvary::fuzz
