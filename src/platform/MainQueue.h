#pragma once

#include <memory>

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

/// Carries answers to the main thread, where they run at the start of a later frame, in the order posted.
class MainQueue : public Singleton<MainQueue> {
public:
    MainQueue();
    ~MainQueue();

    /// From any thread. Wrap the action in its owner's `guarded`.
    void post(Action action);
    /// Runs what was posted before this call; what those actions post waits for the next frame.
    void drain();

    /// Brackets work on another thread, so that `waitForWork` knows of it.
    void beginWork();
    void endWork();
    /// Blocks until no other thread is working. The driver does so before each frame; the game never does.
    void waitForWork();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// A thread that runs jobs in the order given and finishes them before it is destroyed.
class Worker {
public:
    Worker();
    ~Worker();

    /// The job must not throw; it hands its result over with `MainQueue::post`.
    void run(Action job);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace solvary
