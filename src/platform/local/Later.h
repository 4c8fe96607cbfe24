#pragma once

#include <utility>

#include "platform/Device.h"
#include "platform/MainQueue.h"
#include "platform/Owner.h"

namespace solvary {

/// Runs the action in a later frame, as an outside service would answer, unless the owner is gone by then.
inline void later(const Owner& owner, Action action) {
    MainQueue::instance().post(owner.guarded(std::move(action)));
}

inline bool isOffline() {
    return device().reachability() == Reachability::None;
}

}  // namespace solvary
