#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Owner.h"

namespace solvary {

/// Something to ask of the player once enough blocks were merged.
struct PopupControllerMergeData {
    PopupControllerMergeData(std::string key, bool repeat, int mergeLimit, int targetExp, bool enable,
                             Action onComplete)
        : key(std::move(key)),
          enableTask(enable),
          repeat(repeat),
          targetMerge(mergeLimit),
          targetExp(targetExp),
          onComplete(std::move(onComplete)) {}

    std::string key;
    bool enableTask;
    /// It stays enabled after it has run.
    bool repeat;
    int mergeCount = 0;
    int targetMerge;
    /// It counts only while the game's highest block is at least this.
    int targetExp;
    Action onComplete;
};

/// Something to ask of the player once enough seconds have passed between merges.
struct PopupControllerTimeData {
    PopupControllerTimeData(std::string key, bool repeat, double targetInterval, bool enable, Action onComplete)
        : key(std::move(key)),
          enableTask(enable),
          targetInterval(targetInterval),
          repeat(repeat),
          onComplete(std::move(onComplete)) {}

    std::string key;
    bool enableTask;
    /// Seconds.
    double targetInterval;
    double intervalCount = 0;
    bool repeat;
    Action onComplete;
};

/// Runs each task at the first merge completion after it has gathered its target, unless a cool-down forbids.
class PopupQueue {
public:
    struct CoolDowns {
        /// Merged blocks before the first prompt, and after each.
        int firstMergeInterval = 6;
        int minMergeInterval = 20;
        /// Seconds before the first prompt.
        double minTimeInterval = 0;
    };

    explicit PopupQueue(const CoolDowns& coolDowns);

    /// Replaces the merge task of the same key.
    void addTask(PopupControllerMergeData task);
    /// The game asks nothing by time; the list is there for a task that would.
    void addTimeTask(PopupControllerTimeData task);
    /// Starts the task's count afresh; a time task of that key is meant before a merge task. A target of 0 or less
    /// keeps the old one.
    void setTask(const std::string& key, bool status, int target);

    /// Answers whether a prompt is being shown.
    bool onMergeCompletion(int mergeCount, double secondsSinceLast, int exp);
    /// While the highest block is still low, a milestone's merges count towards the tasks too.
    void onMilestoneAchievedDialogPop(int mergeCount, int exp);
    /// Puts the queue to sleep when no task is enabled, and wakes it when one is.
    void setIsAnyTaskPending();
    /// A sleeping queue counts nothing, not even the time.
    bool isAwake() const { return isAnyTaskPending; }

    void onScreenShown();
    /// Starts the cool-down, also for a prompt that is not the queue's own.
    void onAnyPopupShown() { minMergeIntervalCount = minMergeInterval; }
    void onScreenPop() { isPopupShown = false; }
    bool isAnyScreenAllow() const;

private:
    void advanceMergeTasks(int mergeCount, int exp);

    // Shared, because a task's action may replace tasks while they are being walked.
    std::vector<std::shared_ptr<PopupControllerMergeData>> popupControllerMergeDataList;
    std::vector<std::shared_ptr<PopupControllerTimeData>> PopupControllerTimeDataList;
    int minMergeInterval;
    int minMergeIntervalCount;
    double minTimeInterval;
    bool isPopupShown = false;
    bool isAnyTaskPending = true;
};

}  // namespace solvary
