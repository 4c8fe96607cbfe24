#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Owner.h"
#include "platform/Singleton.h"
#include "platform/engine/Routine.h"

namespace solvary {

/// The timer for work that must survive scene loads. It looks at its keyed actions once a second of game time, and
/// they fall due by the device's clock.
class SchedulerManager : public Singleton<SchedulerManager>, private Owner {
public:
    SchedulerManager();

    /// Replaces any event of that key. The interval is in seconds.
    void addNewEvent(Action action, double interval, bool repeatIt, std::string_view key);
    void removeEvent(std::string_view key);

private:
    struct SchedulerEvents {
        Action action;
        double intervalInSec = 0;
        /// When the event was registered, then when it last fell due.
        DateTime secCount;
        bool repeat = false;
        std::string key;
        bool removeIt = false;
    };

    Routine run();
    void tick();

    std::vector<SchedulerEvents> schedulerEventsList;
};

}  // namespace solvary
