#pragma once

#include <memory>
#include <utility>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/MainQueue.h"
#include "platform/Owner.h"

namespace solvary {

/// Runs the action in a later frame, as an outside service would answer, unless the owner is gone by then.
inline void later(const Owner& owner, Action action) {
    MainQueue::instance().post(owner.guarded(std::move(action)));
}

/// Runs the action once the device's clock has moved on by that many seconds, unless the owner is gone by then. This is
/// a service's own timer: the game's tweens, their cancelling and the game's time scale do not touch it.
inline void later(const Owner& owner, double seconds, Action action) {
    struct Timer {
        double due;
        Lifetime life;
        std::shared_ptr<const Action> action;

        void operator()() const {
            if (!life.alive()) return;
            if (Clock::instance().uptime() < due) return MainQueue::instance().post(*this);
            (*action)();
        }
    };
    MainQueue::instance().post(Timer{Clock::instance().uptime() + seconds, owner.lifetime(),
                                     std::make_shared<const Action>(std::move(action))});
}

inline bool isOffline() {
    return device().reachability() == Reachability::None;
}

}  // namespace solvary
