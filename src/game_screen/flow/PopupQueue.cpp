#include "game_screen/flow/PopupQueue.h"

#include <algorithm>

namespace solvary {

PopupQueue::PopupQueue(const CoolDowns& coolDowns)
    : minMergeInterval(coolDowns.minMergeInterval),
      minMergeIntervalCount(coolDowns.firstMergeInterval),
      minTimeInterval(coolDowns.minTimeInterval) {}

void PopupQueue::addTask(PopupTask task) {
    setTask(task.key, false, 0);
    std::erase_if(tasks, [&](const auto& other) { return other->key == task.key; });
    tasks.push_back(std::make_shared<PopupTask>(std::move(task)));
}

void PopupQueue::setTask(const std::string& key, bool status, int target) {
    for (const auto& task : tasks) {
        if (task->key != key) continue;
        task->enableTask = status;
        task->gathered = 0;
        if (target > 0) task->target = target;
    }
}

bool PopupQueue::isAnyScreenAllow() const {
    return minMergeIntervalCount <= 0 && minTimeInterval <= 0 && !isPopupShown;
}

void PopupQueue::onScreenShown() {
    isPopupShown = true;
    onAnyPopupShown();
}

void PopupQueue::setIsAnyTaskPending() {
    isAnyTaskPending = std::ranges::any_of(tasks, [](const auto& task) { return task->enableTask; });
}

bool PopupQueue::onMergeCompletion(int mergeCount, double secondsSinceLast, int exp) {
    if (!isAnyTaskPending) return false;
    if (minTimeInterval > 0) minTimeInterval -= secondsSinceLast;
    if (minMergeIntervalCount > 0) {
        isPopupShown = false;
        minMergeIntervalCount -= mergeCount;
    }

    const auto pass = tasks;
    for (const auto& task : pass) {
        if (task->counts == PopupTask::Counts::Seconds && secondsSinceLast > 0) advance(*task, secondsSinceLast);
    }
    advanceMergeTasks(mergeCount, exp);
    return isPopupShown;
}

void PopupQueue::onMilestoneAchievedDialogPop(int mergeCount, int exp) {
    constexpr int highestEarlyExp = 10;
    if (exp <= highestEarlyExp) advanceMergeTasks(mergeCount, exp);
}

void PopupQueue::advanceMergeTasks(int mergeCount, int exp) {
    const auto pass = tasks;
    for (const auto& task : pass) {
        if (task->counts == PopupTask::Counts::MergedBlocks && exp >= task->targetExp) advance(*task, mergeCount);
    }
}

void PopupQueue::advance(PopupTask& task, double amount) {
    if (!task.enableTask) return;
    if (task.gathered < task.target) {
        task.gathered += amount;
    } else if (isAnyScreenAllow()) {
        task.gathered = 0;
        task.enableTask = task.repeat;
        task.onComplete();
    }
}

}  // namespace solvary
