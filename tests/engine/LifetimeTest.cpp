/*
 * Checks how long nodes and the work tied to them live, across destruction, scene changes,
 * exceptions and reuse from a pool. Tweens, routines, queued actions and node callbacks append to
 * the fixture's calls, and the tests compare that list after a number of frames. A scene change
 * asked for with loadScene happens on a later frame, so code after the call still works on the old
 * scene.
 */
#include "platform/MainQueue.h"
#include "platform/engine/Button.h"
#include "platform/engine/Pool.h"
#include "support/StageTest.h"

namespace solvary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder : public Node {
public:
    // Holds a reference to the caller's list, so that "destroy" can still be read after the node
    // is gone. The list has to outlive the node.
    explicit Recorder(std::vector<std::string>& calls) : calls(calls) {}

    void onCreate() override { calls.emplace_back("create"); }
    void onEnable() override { calls.emplace_back("enable"); }
    void start() override { calls.emplace_back("start"); }
    void update(float) override { calls.emplace_back("update"); }
    void onPause(bool) override { calls.emplace_back("pause"); }
    void onDisable() override { calls.emplace_back("disable"); }
    void onDestroy() override { calls.emplace_back("destroy"); }

private:
    std::vector<std::string>& calls;
};

// Waits before the first call, and has no end of its own: it stops with its owner or when the
// action throws. The arguments are taken by value because the routine goes on long after the call
// that started it has returned.
Routine every(double seconds, Action action) {
    for (;;) {
        co_await waitSeconds(seconds);
        action();
    }
}

using Lifetimes = StageTest;

TEST_F(Lifetimes, CallbacksComeInOrderAndStartOnlyOnce) {
    Node& parent = stage.scene().add();
    parent.add<Recorder>(calls);
    frames(1);
    parent.setActive(false);
    frames(1);
    parent.setActive(true);
    stage.setPaused(true);
    // The frame that follows brings disable and destroy but no further update, and turning the
    // parent on again has not caused a second start.
    stage.loadScene("Second");
    frames(1);
    EXPECT_THAT(calls,
                ElementsAre("create", "enable", "start", "update", "disable", "enable", "pause", "disable", "destroy"));
}

TEST_F(Lifetimes, NothingTiedToAnOwnerOutlivesIt) {
    const auto tieEverythingTo = [&](Node& owner, const std::string& name) {
        const Action record = [this, name] { calls.push_back(name); };
        tween::after(owner, 0.1f, record);
        startRoutine(owner, every(0.1, record));
        // The queue knows nothing of owners, so guarded ties the action to the node before it is
        // posted.
        MainQueue::instance().post(owner.guarded(record));
    };
    Node& doomed = stage.scene().add();
    const Ref<Node> child = doomed.add();
    tieEverythingTo(*child, "destroyed");
    doomed.destroy();
    EXPECT_FALSE(child);
    frames(10);

    stage.loadScene("Second");
    // The scene has not changed yet, so this node joins the one about to go and its tween must
    // never fire.
    tween::after(stage.scene().add(), 0.1f, [this] { calls.emplace_back("left behind"); });
    tieEverythingTo(stage.persistent().add(), "kept");
    // Six frames are 0.1 seconds, enough for one call each from the tween, the routine and the
    // queue, hence three times "kept".
    frames(6);
    EXPECT_THAT(calls, ElementsAre("kept", "kept", "kept"));
}

TEST_F(Lifetimes, ACallbackMayDestroyItsOwnNodeOrLoadAScene) {
    Node& tweened = stage.scene().add();
    tween::after(tweened, 0, [&] {
        tweened.destroy();
        // The node must stay usable until its callback returns, even though it has just been
        // destroyed. The second tween on it must not run any more.
        tweened.setX(1);
    });
    tween::after(tweened, 0, [&] { calls.emplace_back("too late"); });
    Node& running = stage.scene().add();
    startRoutine(running, every(0, [&] { running.destroy(); }));
    auto& button = stage.scene().addAt<Button>({}, {100, 100}, Handler{});
    // Set after creation because the handler needs the reference to the button itself.
    button.setHandler({"leave", [&] {
                           button.destroy();
                           stage.loadScene("Second");
                       }});
    tap({});
    EXPECT_EQ(stage.sceneName(), "First");
    frames(1);
    EXPECT_EQ(stage.sceneName(), "Second");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Lifetimes, AnExceptionStopsOnlyTheCallbackThatThrewIt) {
    tween::after(stage.scene(), 0, [] { throw std::runtime_error("tween"); });
    // The routine would throw in each of the three frames if it were resumed, but its message is
    // expected once.
    startRoutine(stage.scene(), every(0, [] { throw std::runtime_error("routine"); }));
    tween::after(stage.scene(), 0, [this] { calls.emplace_back("went on"); });
    frames(3);
    EXPECT_THAT(Log::instance().caughtMessages(), ElementsAre("tween", "routine"));
    EXPECT_THAT(calls, ElementsAre("went on"));
}

TEST_F(Lifetimes, APoolHandsANodeOutOnceHoweverOftenItCameBack) {
    Pool<Node> pool([&]() -> Node& { return stage.scene().add(); });
    Node& first = pool.take();
    // Giving the node back has to drop this tween, or it would fire on behalf of whoever takes the
    // node next.
    tween::after(first, 0, [this] { calls.emplace_back("stale"); });
    pool.give(first);
    pool.give(first);
    EXPECT_EQ(&pool.take(), &first);
    EXPECT_NE(&pool.take(), &first);
    frames(1);
    EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace solvary
