/*
 * Starts the tweens that bring screens, dialogs and prizes into view. A node is shrunk or made
 * transparent at once, and the tween that brings it back is returned, so that a caller can chain
 * an ease or a follow-up onto it. The larger entrances are built from the small ones, with delays
 * that let their parts overlap.
 */
#include "foundation/kit/Entrance.h"

namespace solvary::entrance {

void popIn(Node& node, float delay) {
    node.setScale(0);
    pop(node, delay);
}

void pop(Node& node, float delay) {
    constexpr float dipScale = 0.8f;
    tween::scale(node, 1, 10 * frame).delay(delay).then([&node] {
        tween::scale(node, dipScale, 5 * frame).pingPong(1);
    });
}

Tween& growIn(Node& node, float delay, float seconds) {
    node.setScale(0);
    return tween::scale(node, 1, seconds).delay(delay);
}

Tween& fadeIn(Node& node, float delay, float seconds) {
    node.setAlpha(0);
    return tween::alpha(node, 1, seconds).delay(delay);
}

Tween& springUp(Node& screen, float seconds) {
    constexpr float startScale = 0.6f;
    screen.setPosition({});
    screen.setScale(startScale);
    return tween::scale(screen, 1, seconds).ease(Ease::OutBack);
}

void unfold(Node& screen, kit::Dialog& panel, float fadeDelay, float period) {
    springUp(screen, settleSeconds).delay(0.056f).ease(Ease::OutBack, 1, period);
    growIn(panel, 0, fadeSeconds);
    fadeIn(panel, fadeDelay);
    fadeIn(panel.title(), fadeDelay);
}

void full(Node& screen, kit::Dialog& panel, Node& prize, Action onArrival) {
    unfold(screen, panel, 0.06f);
    // The prize settles last: 0.076 + 0.464 = 0.54 s, against 0.52 s for the spring and 0.324 s
    // for the fades.
    growIn(prize, 0.076f, settleSeconds).ease(Ease::OutBack).then(std::move(onArrival));
}

void brief(Node& screen, kit::Dialog& panel) {
    screen.setPosition({});
    panel.popIn(settleSeconds, 0.033f);
    growIn(panel, 0.056f, settleSeconds).ease(Ease::OutBack);
}

}  // namespace solvary::entrance
