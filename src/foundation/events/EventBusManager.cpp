#include "foundation/events/EventBusManager.h"

#include <algorithm>
#include <iterator>

namespace solvary {

void EventBusManager::subscribe(EvtType eventType, const Owner& owner, Action listener) {
    auto& eventDictionary = instance().eventDictionary;
    std::erase_if(eventDictionary, [](const Subscription& each) { return !each.owner.alive(); });
    eventDictionary.push_back({eventType, owner.lifetime(), std::move(listener)});
}

void EventBusManager::unSubscribe(EvtType eventType, const Owner& owner) {
    if (auto* bus = find()) {
        std::erase_if(bus->eventDictionary, [&](const Subscription& each) {
            return each.eventType == eventType && each.owner == owner.lifetime();
        });
    }
}

void EventBusManager::publishEvent(EvtType eventType) {
    // A copy, because listeners may subscribe and unsubscribe.
    std::vector<Subscription> due;
    std::ranges::copy_if(instance().eventDictionary, std::back_inserter(due),
                         [&](const Subscription& each) { return each.eventType == eventType; });
    for (const Subscription& each : due) {
        if (each.owner.alive()) each.listener();
    }
}

}  // namespace solvary
