/*
 * Checks who an EventBusManager calls, and in what order, while handlers change the subscriptions
 * and objects die. Each handler appends one letter to a shared string, so a single comparison
 * shows both the calls made and their order. The listeners derive from Owner, which ties a
 * subscription to the lifetime of its object.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/events/EventBusManager.h"

namespace solvary {
namespace {

constexpr EvtType event = EvtType::VideoAdLoaded;

struct Listener : Owner {
    explicit Listener(std::string& calls) : calls(calls) {}
    void onLoaded() { calls += 'a'; }
    void onOther() { calls += 'b'; }
    std::string& calls;
};

TEST(EventBusManagerTest, APublicationCallsThoseSubscribedWhenItBeganUnlessTheyAreGone) {
    EventBusManager bus;
    std::string calls;
    Listener removed(calls);
    Owner first, late;
    std::optional<Owner> destroyed(std::in_place);
    bus.subscribe(event, first, [&] {
        calls += 'f';
        bus.unSubscribe(event, removed, &Listener::onLoaded);
        bus.subscribe(event, late, [&] { calls += 'l'; });
        destroyed.reset();
    });
    // The same method is subscribed twice and both entries count, hence "aa" below; the one
    // unSubscribe in the first handler then removes both.
    for (int twice = 0; twice < 2; ++twice) bus.subscribe(event, removed, &Listener::onLoaded);
    bus.subscribe(event, *destroyed, [&] { calls += 'd'; });

    // The first handler's removal comes too late for this round, but the destroyed owner is
    // skipped at once and the late one waits for the next round.
    bus.publishEvent(event);
    EXPECT_EQ(calls, "faa");
    bus.publishEvent(event);
    EXPECT_EQ(calls, "faafl");
}

TEST(EventBusManagerTest, ARemovalTakesOnlyThatMethodOfThatObject) {
    EventBusManager bus;
    std::string calls;
    Listener one(calls), other(calls);
    bus.subscribe(event, one, &Listener::onLoaded);
    bus.subscribe(event, one, &Listener::onOther);
    bus.subscribe(event, other, &Listener::onLoaded);
    bus.subscribe(EvtType::VideoAdExpired, one, &Listener::onLoaded);

    bus.unSubscribe(event, one, &Listener::onLoaded);
    bus.publishEvent(event);
    EXPECT_EQ(calls, "ba");
    bus.publishEvent(EvtType::VideoAdExpired);
    EXPECT_EQ(calls, "baa");
}

TEST(EventBusManagerTest, WithoutABusNothingIsSubscribedOrPublished) {
    std::string calls;
    Listener listener(calls);
    // Without a bus these calls do nothing, and the subscription is not kept for the bus created
    // afterwards.
    EventBusManager::subscribe(event, listener, &Listener::onLoaded);
    EventBusManager::unSubscribe(event, listener, &Listener::onLoaded);
    EventBusManager::publishEvent(event);
    EventBusManager bus;
    bus.publishEvent(event);
    EXPECT_EQ(calls, "");
}

}  // namespace
}  // namespace solvary
