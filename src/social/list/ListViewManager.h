#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/ScrollView.h"
#include "social/list/ListviewItem.h"

namespace solvary {

/// A scrolling list whose rows are kept and refilled from load to load.
/// Call `initListviewManager`, set the events, call `addItem` for each row, then `itemsCompleted`.
class ListViewManager : public ScrollView {
public:
    /// Makes a row after the template of that number. A leaderboard takes its templates 3 and 4 in turn, so that
    /// rows alternate in style; any other list has the one template 0.
    using RowFactory = std::function<std::unique_ptr<ListviewItem>(int templateIndex)>;

    /// The rows' buttons are named after the listener and the row's key: "name:key".
    template <class... Args>
    struct Event {
        std::string name;
        std::function<void(Args...)> listener;
    };

    /// Rows are as wide as the list.
    ListViewManager(RowFactory makeRow, float rowHeight, float spacing, bool isLeaderBoard = true);

    /// Empties the list and forgets the listeners. With `isDelayUsed`, all but the first rows are filled in batches.
    void initListviewManager(int itemsCount, bool isDelayUsed);
    void addItem(ListViewItemDesc desc);
    void itemsCompleted();

    /// The rows filled so far.
    int itemCount() const { return itemIndex; }
    ListviewItem& item(int index) const { return *itemList.at(index); }
    /// Scrolls that row to the top, as far as the list allows.
    void snapTo(int index);
    void refreshListViewScroll() { setOffset(0); }
    /// While that row is scrolled out of sight, a copy of it sticks to the edge where it left.
    void SetUpLBForUserStickyScore(int index, bool showStickyScore);
    void clearStickyScore();

    using RightBtnEvent = Event<const std::string& /*caption*/, const std::string& /*key*/>;
    using LeftImageEvent = Event<const std::string& /*key*/>;
    RightBtnEvent OnRightBtnClick;
    LeftImageEvent OnLeftImageClick;

    void onResize() override;

private:
    float topOf(int index) const { return spacing + static_cast<float>(index) * (rowHeight + spacing); }
    ListviewItem& createRow(Node& parent, int templateIndex);
    void fillNextRow(const ListViewItemDesc& desc);
    void fill(ListviewItem& row, const ListViewItemDesc& desc);
    Routine fillInBatches();
    void CheckIfShowLBUserStickyScore();

    const RowFactory makeRow;
    const float rowHeight;
    const float spacing;
    const bool isLeaderBoard;

    std::vector<ListviewItem*> itemList;
    /// The template of each row.
    std::vector<int> templates;
    /// The next row to fill.
    int itemIndex = 0;
    bool isSpread = false;
    std::deque<ListViewItemDesc> itemDescList;

    int stickyIndex = 0;
    bool showUserStickyScore = false;
    /// A copy of the own row, made when the row leaves by an edge and dropped when it comes back. A jump from one
    /// edge to the other drops one copy, and the next scroll change makes the other.
    ListviewItem* generatedItem = nullptr;
    bool isTopGenerated = false;
};

}  // namespace solvary
