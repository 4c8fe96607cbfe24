/*
 * Keeps all listeners in one list, in the order of subscription, and calls those of an event
 * before publishEvent returns. The entries belong to the bus found at the time, and without one
 * the calls do nothing. An entry outlives its owner until the next subscription sweeps it out, so
 * publishing checks the owner too.
 */
#include "foundation/events/EventBusManager.h"

#include <algorithm>
#include <iterator>

#include "platform/Log.h"

namespace solvary {

EventBusManager* EventBusManager::bus() {
    EventBusManager* bus = find();
    if (!bus) log::error("The event bus needs one active EventBusManager on an object of the current scene");
    return bus;
}

void EventBusManager::subscribe(EvtType eventType, const Owner& owner, Action listener) {
    add(eventType, owner, {}, std::move(listener));
}

void EventBusManager::add(EvtType eventType, const Owner& owner, Key key, Action listener) {
    EventBusManager* in = bus();
    if (!in) return;
    std::erase_if(in->eventDictionary, [](const Subscription& each) { return !each.owner.alive(); });
    in->eventDictionary.push_back({eventType, owner.lifetime(), std::move(key), std::move(listener)});
}

void EventBusManager::remove(EvtType eventType, const Key& key) {
    // A removal never looks for a bus.
    if (auto* in = find()) {
        std::erase_if(in->eventDictionary,
                      [&](const Subscription& each) { return each.eventType == eventType && each.key == key; });
    }
}

void EventBusManager::publishEvent(EvtType eventType) {
    EventBusManager* in = bus();
    if (!in) return;
    // A copy, because listeners may subscribe and unsubscribe.
    std::vector<Subscription> due;
    // A listener removed during the round is still called in it, and one added waits for the next
    // event.
    std::ranges::copy_if(in->eventDictionary, std::back_inserter(due),
                         [&](const Subscription& each) { return each.eventType == eventType; });
    for (const Subscription& each : due) {
        // Checked right before the call, since an earlier listener may have ended this owner.
        if (each.owner.alive()) each.listener();
    }
}

}  // namespace solvary
