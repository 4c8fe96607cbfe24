/*
 * Counts merged blocks and seconds for a list of tasks and runs the action of each one that has
 * reached its target. Targets belong to the single task, while the cool-downs and the shown flag
 * are shared and close the gate for all. An action that opens a prompt reports it through
 * onScreenShown, which shuts the gate for the rest of the pass.
 */
#include "game_screen/flow/PopupQueue.h"

#include <algorithm>

namespace solvary {
namespace {

template <class List>
auto* withKey(const List& list, const std::string& key) {
    // The pointer found here is valid only while the list still holds the task.
    const auto found = std::ranges::find_if(list, [&](const auto& task) { return task->key == key; });
    return found == list.end() ? nullptr : found->get();
}

template <class Task>
void run(Task& task) {
    // Set before the action runs, so that an action which disables its own task has the last word.
    task.enableTask = task.repeat;
    task.onComplete();
}

}  // namespace

PopupQueue::PopupQueue(const CoolDowns& coolDowns)
    : minMergeInterval(coolDowns.minMergeInterval),
      minMergeIntervalCount(coolDowns.firstMergeInterval),
      minTimeInterval(coolDowns.minTimeInterval) {}

void PopupQueue::addTask(PopupControllerMergeData task) {
    auto& list = popupControllerMergeDataList;
    // A pass that is walking the old task must not run it any more.
    for (const auto& old : list) {
        if (old->key == task.key) old->enableTask = false;
    }
    std::erase_if(list, [&](const auto& old) { return old->key == task.key; });
    // The replacement goes to the end with a count of 0, so tasks before it get the first chance
    // at an open gate.
    list.push_back(std::make_shared<PopupControllerMergeData>(std::move(task)));
}

void PopupQueue::addTimeTask(PopupControllerTimeData task) {
    PopupControllerTimeDataList.push_back(std::make_shared<PopupControllerTimeData>(std::move(task)));
}

void PopupQueue::setTask(const std::string& key, bool status, int target) {
    if (auto* task = withKey(PopupControllerTimeDataList, key)) {
        task->enableTask = status;
        if (target > 0) task->targetInterval = target;
        task->intervalCount = 0;
    } else if (auto* task = withKey(popupControllerMergeDataList, key)) {
        task->enableTask = status;
        if (target > 0) task->targetMerge = target;
        task->mergeCount = 0;
    }
}

bool PopupQueue::isAnyScreenAllow() const {
    return minMergeIntervalCount <= 0 && minTimeInterval <= 0 && !isPopupShown;
}

void PopupQueue::onScreenShown() {
    isPopupShown = true;
    onAnyPopupShown();
}

// addTask and setTask do not update this state, so it has to be called after them for the queue to
// sleep or wake.
void PopupQueue::setIsAnyTaskPending() {
    const auto enabled = [](const auto& task) { return task->enableTask; };
    isAnyTaskPending = std::ranges::any_of(popupControllerMergeDataList, enabled) ||
                       std::ranges::any_of(PopupControllerTimeDataList, enabled);
}

bool PopupQueue::onMergeCompletion(int mergeCount, double secondsSinceLast, int exp) {
    if (!isAnyTaskPending) return false;
    // Nothing sets this again, so it delays only the first prompts.
    if (minTimeInterval > 0) minTimeInterval -= secondsSinceLast;
    if (minMergeIntervalCount > 0) {
        // A prompt sets the interval to 20, so the next completion, say of 4 blocks, clears the
        // flag and leaves 16.
        isPopupShown = false;
        minMergeIntervalCount -= mergeCount;
    }

    if (secondsSinceLast > 0) {
        // Time tasks go first; if one shows a prompt, the merge tasks can only count in this call.
        const auto pass = PopupControllerTimeDataList;
        for (const auto& task : pass) {
            if (!task->enableTask) continue;
            if (task->intervalCount < task->targetInterval) {
                task->intervalCount += secondsSinceLast;
            } else if (isAnyScreenAllow()) {
                task->intervalCount = 0;
                run(*task);
            }
        }
    }
    advanceMergeTasks(mergeCount, exp);
    return isPopupShown;
}

void PopupQueue::onMilestoneAchievedDialogPop(int mergeCount, int exp) {
    constexpr int highestEarlyExp = 10;
    // Exp 10 still counts and 11 does not. The cool-down is not shortened here.
    if (exp <= highestEarlyExp) advanceMergeTasks(mergeCount, exp);
}

void PopupQueue::advanceMergeTasks(int mergeCount, int exp) {
    // The copy lets an action call addTask without invalidating this loop; a task added that way
    // waits for the next pass.
    const auto pass = popupControllerMergeDataList;
    for (const auto& task : pass) {
        if (!task->enableTask || exp < task->targetExp) continue;
        // With a target of 5 and merges of 3, the count goes 3, 6, and the third completion runs
        // the task without adding its own 3. Behind a closed gate the count is kept, so the task
        // runs once the gate opens.
        if (task->mergeCount < task->targetMerge) {
            task->mergeCount += mergeCount;
        } else if (isAnyScreenAllow()) {
            task->mergeCount = 0;
            run(*task);
        }
    }
}

}  // namespace solvary
