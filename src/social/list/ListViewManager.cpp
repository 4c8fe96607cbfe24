#include "social/list/ListViewManager.h"

namespace solvary {
namespace {

constexpr int startItemsLimit = 20;
constexpr int rowsPerBatch = 10;
constexpr double batchInterval = 0.25;

}  // namespace

ListViewManager::ListViewManager(RowFactory makeRow, float rowHeight, float spacing)
    : makeRow(std::move(makeRow)), rowHeight(rowHeight), spacing(spacing) {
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

void ListViewManager::redescribe(const std::function<ListViewItemDesc(int index)>& describe) {
    for (int i = 0; i < itemIndex; ++i) fill(item(i), describe(i));
    for (std::size_t i = 0; i < itemDescList.size(); ++i) {
        itemDescList[i] = describe(itemIndex + static_cast<int>(i));
    }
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

ListviewItem& ListViewManager::createRow(Node& parent) {
    auto row = makeRow();
    row->setSize({size().x, rowHeight});
    row->setConfined(true);
    return static_cast<ListviewItem&>(parent.adopt(std::move(row)));
}

void ListViewManager::fillNextRow(const ListViewItemDesc& desc) {
    if (itemIndex == std::ssize(itemList)) {
        itemList.push_back(&createRow(content()));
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
    if (!showStickyScore) return;
    stickyIndex = index;
    stickyCopy = &createRow(*this);
    fill(*stickyCopy, item(index).data());
    CheckIfShowLBUserStickyScore();
}

void ListViewManager::clearStickyScore() {
    if (stickyCopy) std::exchange(stickyCopy, nullptr)->destroy();
}

void ListViewManager::CheckIfShowLBUserStickyScore() {
    if (!stickyCopy) return;
    const float depth = topOf(stickyIndex) - offset();
    const bool isAbove = depth < 0;
    const bool isBelow = depth + rowHeight > size().y;
    stickyCopy->setActive(isAbove || isBelow);
    stickyCopy->pin(isAbove ? anchor::top : anchor::bottom, {0, isAbove ? -rowHeight / 2 : rowHeight / 2});
}

void ListViewManager::onResize() {
    for (auto* row : findAll<ListviewItem>()) row->setSize({size().x, rowHeight});
    ScrollView::onResize();
}

}  // namespace solvary
