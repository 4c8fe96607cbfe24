#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Owner.h"

namespace solvary {

/// Something to ask of the player once enough blocks were merged, or enough seconds played.
struct PopupTask {
    enum class Counts { MergedBlocks, Seconds };

    std::string key;
    Counts counts = Counts::MergedBlocks;
    double target = 0;
    /// It counts only while the game's highest block is at least this.
    int targetExp = 0;
    /// It stays enabled after it has run.
    bool repeat = true;
    bool enableTask = true;
    double gathered = 0;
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

    /// Replaces the task of the same key.
    void addTask(PopupTask task);
    /// Starts the task's count afresh. A target of 0 or less keeps the old one.
    void setTask(const std::string& key, bool status, int target);

    /// Answers whether a prompt is being shown.
    bool onMergeCompletion(int mergeCount, double secondsSinceLast, int exp);
    /// While the highest block is still low, a milestone's merges count towards the tasks too.
    void onMilestoneAchievedDialogPop(int mergeCount, int exp);
    /// Puts the queue to sleep when no task is enabled, and wakes it when one is.
    void setIsAnyTaskPending();

    void onScreenShown();
    /// Starts the cool-down, also for a prompt that is not the queue's own.
    void onAnyPopupShown() { minMergeIntervalCount = minMergeInterval; }
    void onScreenPop() { isPopupShown = false; }
    bool isAnyScreenAllow() const;

private:
    void advanceMergeTasks(int mergeCount, int exp);
    void advance(PopupTask& task, double amount);

    /// Shared, because a task's action may replace tasks while they are being walked.
    std::vector<std::shared_ptr<PopupTask>> tasks;
    int minMergeInterval;
    int minMergeIntervalCount;
    double minTimeInterval;
    bool isPopupShown = false;
    bool isAnyTaskPending = true;
};

}  // namespace solvary
