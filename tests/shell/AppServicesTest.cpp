/*
 * Checks the services that run beside the screens: timed events, sound and vibration, music after
 * adverts, and the profiler that measures frames and passes error lines to the crash log. The
 * fixture starts a game at the home screen for each case, and time moves only through waits and
 * absences. The bucket test at the end needs no game and feeds its own profiler by hand.
 */
#include "foundation/events/EventBusManager.h"
#include "foundation/state/Globals.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/engine/Stage.h"
#include "shell/SchedulerManager.h"
#include "shell/SoundController.h"
#include "shell/lifecycle/NativeEventManager.h"
#include "shell/lifecycle/PerformanceProfilerScript.h"
#include "support/GameTest.h"

namespace solvary {
namespace {

using namespace testing;

class AppServicesTest : public GameTest {
protected:
    void SetUp() override { startAtHome(); }

    // The action holds this fixture and adds its mark to the string, so the string shows which
    // events ran, how often and in what order.
    void schedule(char mark, double seconds, bool repeat, const std::string& key) {
        SchedulerManager::instance().addNewEvent([this, mark] { ran += mark; }, seconds, repeat, key);
    }

    std::string ran;
};

// "x" gives way to "a" under the same key, and "y" is removed before it is due. The "again" action
// plans "b" under its own key while it runs, so clearing away the finished event must not take the
// new one with it. The action that throws is logged and does not stop the others.
TEST_F(AppServicesTest, SchedulerReplacesByKeyAndSurvivesFailingActions) {
    auto& scheduler = SchedulerManager::instance();
    schedule('x', 1, false, "replaced");
    schedule('a', 3, false, "replaced");
    schedule('y', 1, true, "removed");
    scheduler.removeEvent("removed");
    scheduler.addNewEvent([] { throw std::runtime_error("failed"); }, 0, false, "failing");
    scheduler.addNewEvent([this] { schedule('b', 0, false, "again"); }, 0, false, "again");

    wait(2.5);
    EXPECT_EQ(ran, "b");
    wait(10);
    EXPECT_EQ(ran, "ba");
    EXPECT_THAT(takeErrors(), ElementsAre("failed"));
}

// Twenty periods of 30 seconds pass during the absence, but only one run is made up for. The next
// period counts from the return: nothing new at 25 seconds, the second run by 33.
TEST_F(AppServicesTest, ARepeatingEventRunsOnceHoweverLongTheGameWasAway) {
    schedule('r', 30, true, "repeating");
    background(600);
    wait(25);
    EXPECT_EQ(ran, "r");
    wait(8);
    EXPECT_EQ(ran, "rr");
}

TEST_F(AppServicesTest, SoundsAndHapticsFollowTheirOwnSettings) {
    auto& settings = globals().gameSettings;
    forgetReports();
    settings.vibrate = false;
    sounds().playClickEffects();
    sounds().playBlockMergeSfx();
    EXPECT_EQ(platform().device.lastVibration, HapticKind::None);

    settings.sounds = false;
    settings.vibrate = true;
    sounds().playClickEffects();
    sounds().playBlockMergeSfx();
    EXPECT_EQ(platform().device.lastVibration, HapticKind::LightImpact);

    settings.sounds = true;
    // The merge made while sounds were off did not move the sequence on, so this one plays merge_1
    // and not merge_2.
    sounds().playBlockMergeSfx();
    EXPECT_THAT(reportNames("sound"), ElementsAre("click", "merge_0", "merge_1"));
}

// The music returns between 1.9 and 3.1 seconds after the advert closes, not at once.
TEST_F(AppServicesTest, MusicComesBackAfterAnAdvert) {
    EXPECT_EQ(platform().audio.music, "");
    prefs().setInt("music", 1);
    EventBusManager::publishEvent(EvtType::OnRvClosed);
    wait(1.9);
    EXPECT_EQ(platform().audio.music, "");
    wait(1.2);
    EXPECT_EQ(platform().audio.music, "music");
}

TEST_F(AppServicesTest, TheProfilerMeasuresEveryFrameAlsoWithoutItsLog) {
    wait(1);
    const auto profilers = stage().persistent().findAll<PerformanceProfilerScript>();
    ASSERT_EQ(profilers.size(), 1u);
    EXPECT_THAT(profilers[0]->GetFPSStats(), Contains(Pair("Average", "50-60")));
}

// The first component outlives the change to the game screen, and later ones are destroyed as soon
// as they are added. Two listeners would send each trace twice, hence the check for exactly one.
TEST_F(AppServicesTest, LaterLifecycleComponentsGiveWayAndAnErrorLineLeavesItsTrace) {
    auto* first = PerformanceProfilerScript::find();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(stage().scene().add<PerformanceProfilerScript>(false).isDestroyed());
    EXPECT_TRUE(stage().scene().add<NativeEventManager>().isDestroyed());
    EXPECT_TRUE(stage().scene().add<MemoryManager>().isDestroyed());
    EXPECT_NE(NativeEventManager::find(), nullptr);
    run("tap OnBtnPlayClick");
    wait(2);
    EXPECT_EQ(PerformanceProfilerScript::find(), first);
    EXPECT_EQ(stage().everything().findAll<PerformanceProfilerScript>().size(), 1u);

    forgetReports();
    log::error("A line that is only an error");
    std::vector<std::string> traces;
    for (const Report& report : reports("crash"))
        if (report.name == "Execption_Stacktrace") traces.push_back(report.values["value"]);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_THAT(traces[0], HasSubstr("\n"));
    EXPECT_THAT(traces[0], Not(HasSubstr("only an error")));

    first->setActive(false);
    log::error("Unheard");
    EXPECT_EQ(reports("crash").size(), 1u) << "a disabled profiler does not listen";
    first->setActive(true);
}

// The average is taken over the total time: 2 frames in 0.035 seconds give 57 a second. The mean
// of the two rates, 111 and 38, would be near 75 and land in another bucket. Memory is a plain
// mean: 45.6 and 120 give 82.8.
TEST(PerformanceProfiler, SortsFramesAndHeapsIntoBuckets) {
    constexpr float megabyte = 1024 * 1024;
    PerformanceProfilerScript profiler(true);
    profiler.addFrame(0.009f, 45.6f * megabyte);
    profiler.addFrame(0.026f, 120 * megabyte);
    EXPECT_THAT(profiler.GetFPSStats(),
                ElementsAre(Pair("Average", "50-60"), Pair("Min", "30-40"), Pair("Max", "> 100")));
    EXPECT_THAT(profiler.GetRamStats(),
                ElementsAre(Pair("Average", "80-90 MB"), Pair("Min", "40-50 MB"), Pair("Max", "> 100")));

    PerformanceProfilerScript::PerformanceStats stats;
    stats.add(1, 0);
    stats.add(4, 1);
    EXPECT_EQ(stats.ToString(), "Avg:2.5:Min:1:Max:4");
}

}  // namespace
}  // namespace solvary
