/*
 * Changes values over time through closures kept in a list of tweens. The helpers at the end wrap
 * a getter and a setter and pass them to Tweens::add, whose result is then tuned by chained calls
 * such as delay or loop. Tweens::step advances the first `due` entries, and each tween turns its
 * time into an eased share and hands it to its closure. Finished, cancelled and ownerless tweens
 * are only skipped at first; step erases them at its end, so indices stay valid while callbacks
 * run.
 */
#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/engine/Graphic.h"

namespace solvary {
namespace {

/// Twelve frames are 0.2 s, though their rounded sum falls just short.
constexpr double timeTolerance = 1e-4;

/// Moves a property from what it holds at the start to the target.
template <class Get, class Set, class T>
Tween& towards(const Owner& owner, float seconds, Get get, Set set, T target) {
    // The outer closure runs once, when the tween really starts, so `from` is the value after any
    // delay. At exactly 1 the target itself is set, free of rounding.
    return Tweens::instance().add(
        owner, seconds, [=] { return [=, from = get()](float t) { set(t == 1 ? target : lerp(from, target, t)); }; });
}

template <class N, class T>
Tween& property(N& node, T (N::*get)() const, void (N::*set)(T), T target, float seconds) {
    // The closures hold a bare reference to the node. That works because the node is also the
    // owner, and a tween is not advanced once its owner's lifetime has ended.
    return towards(
        node, seconds, [&node, get] { return (node.*get)(); }, [&node, set](T value) { (node.*set)(value); }, target);
}

Vec2 cubic(const std::array<Vec2, 4>& p, float t) {
    const float u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

/// A Catmull-Rom curve through all the points.
Vec2 through(const std::vector<Vec2>& points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    // Beyond either end the end point is repeated, so the first and last stretches have neighbours
    // too.
    const auto at = [&](int i) { return points[static_cast<std::size_t>(std::clamp(i, 0, last))]; };
    const float along = t * static_cast<float>(last);
    // With 5 points, t = 0.6 gives 2.4: stretch 2, at 0.4. At t = 1 it is stretch 3 at 1, as there
    // is no stretch 4. An overshoot past 1 runs on along the last stretch. The list must not be
    // empty.
    const int i = std::clamp(static_cast<int>(along), 0, std::max(last - 1, 0));
    // A sixth of the distance between a point's neighbours turns the curve's tangent into a Bezier
    // control point.
    return cubic({at(i), at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1)},
                 along - static_cast<float>(i));
}

auto ownedBy(const Owner& owner) {
    return [life = owner.lifetime()](const Lifetime& other, TweenId) { return other == life; };
}

auto withId(TweenId id) {
    return [id](const Lifetime&, TweenId other) { return other == id; };
}

}  // namespace

Tween& Tween::ease(Ease curve, float overshoot, float period) {
    easing = {curve, overshoot, period};
    return *this;
}

Tween& Tween::delay(float seconds) {
    // The wait is simply negative time, so with inFrames it counts frames as well.
    time = -seconds;
    return *this;
}

Tween& Tween::inFrames() {
    countsFrames = true;
    return *this;
}

Tween& Tween::unscaled() {
    isUnscaled = true;
    return *this;
}

Tween& Tween::loop(int times) {
    playsLeft = times;
    return *this;
}

Tween& Tween::pingPong(int times) {
    alternates = true;
    // There and back are two plays, so 3 round trips are 6 plays.
    return loop(times == forever ? forever : 2 * times);
}

Tween& Tween::then(Action action) {
    // Replaces an earlier action, including the one that tween::after was given.
    completion = std::move(action);
    return *this;
}

void Tween::advance(float seconds) {
    time += countsFrames ? 1 : seconds;
    if (time < -timeTolerance) return;
    if (time + timeTolerance >= duration) {
        // With 2 plays left, the first end leaves 1 and goes on; the second reaches 0 and
        // finishes.
        if (playsLeft != forever && --playsLeft <= 0) return finish();
        // The overrun goes to the next play: 0.6 s into a play of 0.5 s starts the next at 0.1.
        // The max covers an end reached slightly early through the tolerance, and a duration of 0
        // must not reach fmod.
        time = duration > 0 ? std::fmod(std::max(time - duration, 0.0), duration) : 0;
        reversed = alternates && !reversed;
    }
    // Emptied as it is called, so later plays keep the start value read here.
    if (begin) apply = std::exchange(begin, nullptr)();
    const auto t = static_cast<float>(duration > 0 ? time / duration : 1);
    if (apply) apply(easing(reversed ? 1 - t : t));
}

void Tween::finish() {
    // Set first, so a cancel from the setter or the action passes this tween by, and step still
    // removes it if one of them throws.
    over = true;
    // A tween cancelled during its delay has not begun yet; with completions it still jumps to its
    // end value.
    if (begin) apply = std::exchange(begin, nullptr)();
    // An alternating tween ends where it began.
    if (apply) apply(easing(alternates ? 0 : 1));
    // Asked again, because the setter may have ended the owner's life.
    if (completion && life.alive()) completion();
}

Tween& Tweens::add(const Owner& owner, float seconds, std::function<Tween::Apply()> begin) {
    // Held by pointer, so the returned reference survives growth of the list. It ends when step
    // erases the tween; the id can be kept for longer.
    Tween& tween = *running.emplace_back(std::make_unique<Tween>());
    tween.id_ = ++lastId;
    tween.life = owner.lifetime();
    tween.duration = seconds;
    tween.begin = std::move(begin);
    return tween;
}

void Tweens::cancel(const std::function<bool(const Lifetime&, TweenId)>& matches, bool runCompletions) {
    // By index and only to the present end: completions may add tweens.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Tween& tween = *running[i];
        if (tween.over || !tween.life.alive() || !matches(tween.life, tween.id_)) continue;
        // Without completions the property stays wherever it is now.
        tween.over = true;
        if (runCompletions) tween.finish();
    }
}

bool Tweens::any(const std::function<bool(const Lifetime&, TweenId)>& matches) const {
    return std::any_of(running.begin(), running.end(), [&](const auto& tween) {
        return !tween->over && tween->life.alive() && matches(tween->life, tween->id_);
    });
}

void Tweens::step(float scaledSeconds, float unscaledSeconds) {
    // New tweens join at the back, beyond `due`, and wait for a later frame.
    for (std::size_t i = 0; i < due; ++i) {
        Tween& tween = *running[i];
        const float seconds = tween.isUnscaled ? unscaledSeconds : scaledSeconds;
        // With no time passing, nothing advances, not even a tween that counts frames.
        if (seconds > 0 && !tween.over && tween.life.alive()) attempt([&] { tween.advance(seconds); });
    }
    due = 0;
    std::erase_if(running, [](const auto& tween) { return tween->over || !tween->life.alive(); });
}

namespace tween {

Tween& after(const Owner& owner, float seconds, Action action) {
    // Has no closure to apply; only the action runs when the time is up.
    return Tweens::instance().add(owner, seconds, nullptr).then(std::move(action));
}

Tween& value(const Owner& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return towards(
        owner, seconds, [from] { return from; }, std::move(set), to);
}

Tween& move(Node& node, Vec2 position, float seconds) {
    return property(node, &Node::position, &Node::setPosition, position, seconds);
}

Tween& moveX(Node& node, float x, float seconds) {
    return towards(
        node, seconds, [&node] { return node.position().x; }, [&node](float v) { node.setX(v); }, x);
}

Tween& moveY(Node& node, float y, float seconds) {
    return towards(
        node, seconds, [&node] { return node.position().y; }, [&node](float v) { node.setY(v); }, y);
}

Tween& moveWorld(Node& node, Vec2 world, float seconds) {
    return property(node, &Node::worldPosition, &Node::setWorldPosition, world, seconds);
}

Tween& bezier(Node& node, const std::array<Vec2, 4>& world, float seconds) {
    return value(node, 0, 1, seconds, [&node, world](float t) { node.setWorldPosition(cubic(world, t)); });
}

Tween& path(Node& node, std::vector<Vec2> positions, float seconds) {
    return value(node, 0, 1, seconds, [&node, points = std::move(positions)](float t) {
        // An empty list moves nothing, but the tween still lasts its full time.
        if (!points.empty()) node.setPosition(through(points, t));
    });
}

Tween& scale(Node& node, float factor, float seconds) {
    return scale(node, {factor, factor}, seconds);
}

Tween& scale(Node& node, Vec2 factor, float seconds) {
    return property<Node, Vec2>(node, &Node::scale, &Node::setScale, factor, seconds);
}

Tween& resize(Node& node, Vec2 size, float seconds) {
    return property(node, &Node::size, &Node::setSize, size, seconds);
}

Tween& rotate(Node& node, float degrees, float seconds) {
    return property(node, &Node::rotation, &Node::setRotation, degrees, seconds);
}

Tween& rotateBy(Node& node, float degrees, float seconds) {
    // Adds to the starting angle, so a turn may pass 360 degrees: from 30, a turn of 720 ends at
    // 750. Looped, each play starts again from 30.
    return Tweens::instance().add(node, seconds, [&node, degrees] {
        return [&node, degrees, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Tween& alpha(Node& node, float alpha, float seconds) {
    return property(node, &Node::alpha, &Node::setAlpha, alpha, seconds);
}

Tween& fade(Graphic& graphic, float alpha, float seconds) {
    return property(graphic, &Graphic::colorAlpha, &Graphic::setColorAlpha, alpha, seconds);
}

Tween& color(Graphic& graphic, Color color, float seconds) {
    return property(graphic, &Graphic::color, &Graphic::setColor, color, seconds);
}

void cancel(const Owner& owner, bool runCompletions) {
    Tweens::instance().cancel(ownedBy(owner), runCompletions);
}

void cancel(TweenId id, bool runCompletions) {
    Tweens::instance().cancel(withId(id), runCompletions);
}

void cancelAll(bool runCompletions) {
    Tweens::instance().cancel([](const Lifetime&, TweenId) { return true; }, runCompletions);
}

bool isRunning(const Owner& owner) {
    // Also true while a tween still waits out its delay.
    return Tweens::instance().any(ownedBy(owner));
}

bool isRunning(TweenId id) {
    // An id whose tween has ended simply matches nothing.
    return Tweens::instance().any(withId(id));
}

}  // namespace tween
}  // namespace solvary
