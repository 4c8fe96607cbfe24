#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Owner.h"
#include "platform/Singleton.h"
#include "platform/engine/Easing.h"

namespace solvary {

class Graphic;
class Node;

/// 0 names no tween.
using TweenId = std::uint64_t;

/// A change over time, tied to an owner. Configure it in the statement that makes it, and keep its `id`, never the
/// reference. It starts from the value it finds when its delay is over. The default easing is linear.
class Tween {
public:
    /// Receives the eased progress.
    using Apply = std::function<void(float)>;

    static constexpr int forever = -1;

    Tween& ease(Ease curve, float overshoot = 1, float period = 0.3f);
    Tween& delay(float seconds);
    /// Duration and delay count frames instead of seconds.
    Tween& inFrames();
    /// Goes on while game time stands still.
    Tween& unscaled();
    /// Plays that many times in all.
    Tween& loop(int times = forever);
    /// Plays there and back that many times.
    Tween& pingPong(int times = forever);
    /// Runs when the last play ends.
    Tween& then(Action completion);
    TweenId id() const { return id_; }

private:
    friend class Tweens;

    void advance(float seconds);
    void finish();

    TweenId id_ = 0;
    Lifetime life;
    std::function<Apply()> begin;
    Apply apply;
    Action completion;
    Easing easing;
    double duration = 0;
    double time = 0;
    int playsLeft = 1;
    bool alternates = false;
    bool reversed = false;
    bool countsFrames = false;
    bool isUnscaled = false;
    bool over = false;
};

/// Runs every tween. A completion may make or cancel any tween, its own included.
class Tweens : public Singleton<Tweens> {
public:
    /// `begin` runs when the delay is over, so that it can read the starting value.
    Tween& add(const Owner& owner, float seconds, std::function<Tween::Apply()> begin);
    void cancel(const std::function<bool(const Lifetime&, TweenId)>& matches, bool runCompletions);
    bool any(const std::function<bool(const Lifetime&, TweenId)>& matches) const;

    void beginFrame() { due = running.size(); }
    void step(float scaledSeconds, float unscaledSeconds);

private:
    std::vector<std::unique_ptr<Tween>> running;
    std::size_t due = 0;
    TweenId lastId = 0;
};

namespace tween {

/// A delayed call.
Tween& after(const Owner& owner, float seconds, Action action);
Tween& value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> set);

Tween& move(Node& node, Vec2 position, float seconds);
Tween& moveX(Node& node, float x, float seconds);
Tween& moveY(Node& node, float y, float seconds);
Tween& moveWorld(Node& node, Vec2 world, float seconds);
/// Along a cubic Bezier curve of world positions: start, two control points, end.
Tween& bezier(Node& node, const std::array<Vec2, 4>& world, float seconds);
/// Along a smooth curve through the local positions, first to last.
Tween& path(Node& node, std::vector<Vec2> positions, float seconds);
Tween& scale(Node& node, float factor, float seconds);
Tween& scale(Node& node, Vec2 factor, float seconds);
Tween& resize(Node& node, Vec2 size, float seconds);
Tween& rotate(Node& node, float degrees, float seconds);
Tween& rotateBy(Node& node, float degrees, float seconds);
/// The opacity of a node with its descendants.
Tween& alpha(Node& node, float alpha, float seconds);
/// The alpha of an image's or label's own colour.
Tween& fade(Graphic& graphic, float alpha, float seconds);
Tween& color(Graphic& graphic, Color color, float seconds);

/// The owner's own tweens and delayed calls, not those of its children. With `runCompletions` each jumps to its end.
void cancel(const Owner& owner, bool runCompletions = false);
void cancel(TweenId id, bool runCompletions = false);
/// Those of the process, also of objects that outlive the scene. A scene's own tweens go with its nodes anyway.
void cancelAll(bool runCompletions = false);
bool isRunning(const Owner& owner);
bool isRunning(TweenId id);

}  // namespace tween
}  // namespace solvary
