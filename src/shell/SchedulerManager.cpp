#include "shell/SchedulerManager.h"

#include "platform/Clock.h"
#include "platform/Log.h"

namespace solvary {

SchedulerManager::SchedulerManager() {
    startRoutine(*this, run());
}

void SchedulerManager::addNewEvent(Action action, double interval, bool repeatIt, std::string_view key) {
    removeEvent(key);
    schedulerEventsList.push_back({std::move(action), interval, now(), repeatIt, std::string(key)});
}

void SchedulerManager::removeEvent(std::string_view key) {
    std::erase_if(schedulerEventsList, [&](const SchedulerEvents& event) { return event.key == key; });
}

Routine SchedulerManager::run() {
    for (;;) {
        tick();
        co_await waitSeconds(1);
    }
}

void SchedulerManager::tick() {
    // The list is settled before any action runs, so an action may register or remove any key, its own included.
    const auto time = now();
    std::vector<Action> invokeActionList;
    for (auto& event : schedulerEventsList) {
        if (event.secCount + TimeSpan::seconds(event.intervalInSec) > time) continue;
        event.secCount = time;
        event.removeIt = !event.repeat;
        invokeActionList.push_back(event.action);
    }
    std::erase_if(schedulerEventsList, [](const SchedulerEvents& event) { return event.removeIt; });
    // A failing action is dropped without a word, and the others run.
    for (const auto& action : invokeActionList) {
        try {
            action();
        } catch (const std::exception& exception) {
            if (auto* log = Log::find()) log->dropped(exception);
        }
    }
}

}  // namespace solvary
