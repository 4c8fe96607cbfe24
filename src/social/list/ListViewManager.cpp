#include "social/list/ListViewManager.h"

#include "platform/Log.h"

namespace solvary {
namespace {

constexpr int startItemsLimit = 20;
constexpr int rowsPerBatch = 10;
constexpr double batchInterval = 0.25;

}  // namespace

ListViewManager::ListViewManager(RowFactory makeRow, float rowHeight, float spacing, bool isLeaderBoard)
    : makeRow(std::move(makeRow)), rowHeight(rowHeight), spacing(spacing), isLeaderBoard(isLeaderBoard) {
    onScroll = [this] { CheckIfShowLBUserStickyScore(); };
}

void ListViewManager::initListviewManager(int itemsCount, bool isDelayUsed) {
    stopRoutines(*this);
    clearStickyScore();
    OnRightBtnClick = {};
    OnLeftImageClick = {};
    itemDescList.clear();
    itemIndex = 0;
    isSpread = isDelayUsed;
    // Rows are made as they are first needed; until there are enough for the first batch, say so.
    if (std::ssize(itemList) < startItemsLimit) log::debug("Make Sure that loadedItemCount <= itemList.Count");
    for (auto* row : itemList) row->setActive(false);
    setContentLength(topOf(itemsCount));
}

void ListViewManager::addItem(ListViewItemDesc desc) {
    if (isSpread && itemIndex >= startItemsLimit) return itemDescList.push_back(std::move(desc));
    fillNextRow(desc);
}

void ListViewManager::itemsCompleted() {
    refreshListViewScroll();
    stopRoutines(*this);
    startRoutine(*this, fillInBatches());
}

Routine ListViewManager::fillInBatches() {
    while (!itemDescList.empty()) {
        co_await waitSeconds(batchInterval);
        for (int i = 0; i < rowsPerBatch && !itemDescList.empty(); ++i) {
            fillNextRow(itemDescList.front());
            itemDescList.pop_front();
        }
    }
}

ListviewItem& ListViewManager::createRow(Node& parent, int templateIndex) {
    auto row = makeRow(templateIndex);
    row->setSize({size().x, rowHeight});
    row->setConfined(true);
    return static_cast<ListviewItem&>(parent.adopt(std::move(row)));
}

void ListViewManager::fillNextRow(const ListViewItemDesc& desc) {
    if (itemIndex == std::ssize(itemList)) {
        constexpr int oddTemplate = 3;
        constexpr int evenTemplate = 4;
        const int templateIndex = !isLeaderBoard ? 0 : itemList.size() % 2 == 1 ? oddTemplate : evenTemplate;
        itemList.push_back(&createRow(content(), templateIndex));
        templates.push_back(templateIndex);
        itemList.back()->pin(anchor::top, {0, -topOf(itemIndex) - rowHeight / 2});
    }
    auto& row = item(itemIndex++);
    row.setActive(true);
    fill(row, desc);
}

void ListViewManager::fill(ListviewItem& row, const ListViewItemDesc& desc) {
    row.setData(desc);
    const auto bind = [&key = desc.hiddenField1](Button* button, const auto& event, auto... arguments) {
        if (!button) return;
        button->setTouchable(event.listener != nullptr);
        button->setHandler(
            {event.name + ":" + key, [listener = event.listener, key, arguments...] { listener(arguments..., key); }});
    };
    bind(row.leftImageButton, OnLeftImageClick);
    bind(row.rightButton, OnRightBtnClick, desc.rightBtnText);
}

void ListViewManager::snapTo(int index) {
    setOffset(topOf(index) - spacing);
}

void ListViewManager::SetUpLBForUserStickyScore(int index, bool showStickyScore) {
    clearStickyScore();
    showUserStickyScore = showStickyScore;
    stickyIndex = index;
    // A scroll just before, such as a snap, is checked only now that the row is known.
    CheckIfShowLBUserStickyScore();
}

void ListViewManager::clearStickyScore() {
    showUserStickyScore = false;
    if (generatedItem) std::exchange(generatedItem, nullptr)->destroy();
}

void ListViewManager::CheckIfShowLBUserStickyScore() {
    if (!showUserStickyScore || stickyIndex >= itemIndex) return;
    // Heights from the list's top edge down. A row is placed by its top edge; the top place by its top edge, flush
    // with the list's top, and the bottom place by its bottom edge, flush with the list's bottom. So a copy comes
    // only once part of the row has left by that edge, and it covers all of the row that is still in sight.
    const float own = topOf(stickyIndex) - offset();
    const float startPos = 0;
    const float bottomRefPoint = size().y;
    const float bottomVal = bottomRefPoint - (rowHeight + spacing) / 2;

    // A clone: the own row's template, filled as the own row is.
    const auto generate = [this](bool atTop) {
        generatedItem = &createRow(*this, templates.at(stickyIndex));
        fill(*generatedItem, item(stickyIndex).data());
        generatedItem->pin(atTop ? anchor::top : anchor::bottom, {0, atTop ? -rowHeight / 2 : rowHeight / 2});
        isTopGenerated = atTop;
    };
    const auto drop = [this] { std::exchange(generatedItem, nullptr)->destroy(); };

    if (own < startPos && !generatedItem) {
        generate(true);
    } else if (generatedItem && own > startPos && isTopGenerated) {
        drop();
    }
    if (own > bottomVal && !generatedItem) {
        generate(false);
    } else if (generatedItem && own < bottomVal && !isTopGenerated) {
        drop();
    }
}

void ListViewManager::onResize() {
    for (auto* row : findAll<ListviewItem>()) row->setSize({size().x, rowHeight});
    ScrollView::onResize();
}

}  // namespace solvary
