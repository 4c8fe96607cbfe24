#include <gtest/gtest.h>

#include "foundation/events/EventBusManager.h"

namespace solvary {
namespace {

TEST(EventBusManagerTest, APublicationCallsThoseSubscribedWhenItBeganUnlessTheyAreGone) {
    constexpr EvtType event = EvtType::VideoAdLoaded;
    EventBusManager bus;
    Owner first, removed, late;
    std::optional<Owner> destroyed(std::in_place);
    std::string calls;
    bus.subscribe(event, first, [&] {
        calls += 'f';
        bus.unSubscribe(event, first);
        bus.unSubscribe(event, removed);
        bus.subscribe(event, late, [&] { calls += 'l'; });
        destroyed.reset();
    });
    for (int twice = 0; twice < 2; ++twice) bus.subscribe(event, removed, [&] { calls += 'r'; });
    bus.subscribe(event, *destroyed, [&] { calls += 'd'; });
    bus.subscribe(EvtType::VideoAdExpired, removed, [&] { calls += 'x'; });

    bus.publishEvent(event);
    EXPECT_EQ(calls, "frr");
    bus.publishEvent(event);
    bus.publishEvent(EvtType::VideoAdExpired);
    EXPECT_EQ(calls, "frrlx");
}

}  // namespace
}  // namespace solvary
