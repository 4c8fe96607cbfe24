#pragma once

#include "foundation/records/LeaderBoard.h"
#include "social/list/ListviewItem.h"

namespace solvary {

/// Rank, picture, flag, name and score on a card.
class LeaderboardRow : public ListviewItem {
public:
    static constexpr float height = 132;

    /// Rows after template 4 carry a faint sheen, so that neighbours stand apart.
    explicit LeaderboardRow(int templateIndex = 0) : hasSheen(templateIndex == 4) {}

    /// What the row of that player shows, as the cloud's copy has it.
    static ListViewItemDesc describe(const LeaderBoard& row, int rank, bool fullScore);
    /// The player's own row under the list, with the rank and the current profile's picture.
    static ListViewItemDesc describeOwn(const LeaderBoard& row, bool fullScore);
    /// Guests are told apart by their last digits, and long names are cut.
    static std::string getPlayerName(const LeaderBoard& row);
    /// A guest who has not signed in with Facebook sees their row in the list as "YOU".
    static bool isShownAsYou(const LeaderBoard& row);
    /// Whether the score is in its stored, padded form.
    static bool doShowInLB(const std::string& score);
    /// The tag that gives digits one width, narrower on tall screens.
    static std::string getTextTag();

    void onCreate() override;
    Button& pictureButton() { return *leftImageButton; }

private:
    const bool hasSheen;
};

}  // namespace solvary
