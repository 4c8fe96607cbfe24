/*
 * Launches the diamonds one after another from the source's rectangle to the destination's and
 * steps the counter each time one lands. The rectangles and the balance are read once, on opening.
 * The flights are equally long and start in order, so the last to start also lands last and ends
 * the screen.
 */
#include "meta/rewards/DiamondsAnimScreen.h"

#include <algorithm>

#include "foundation/kit/Kit.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr int diamondCount = 6;
constexpr float diamondSide = 128;
constexpr float flightTime = 0.5f;
/// Where the diamonds gather beside their source before they fly.
constexpr Vec2 holderOffset{35, 0};

/// The negative curve swings out on the other side of the screen's middle.
std::array<Vec2, 4> getBezierPath(Vec2 from, Vec2 to, bool positive) {
    // From (100, -200) to (300, 800) the positive curve's middle points are (150, -100) and (100,
    // -200); the negative one has -150 and -100 for x.
    const float side = positive ? 1 : -1;
    return {from, {side * to.x / 2, from.y / 2}, {side * from.x, from.y}, to};
}

/// Without the node, a diamond's worth of room in the middle.
Rect placeOf(const Ref<Node>& node) {
    return node ? node->worldRect() : Rect::around({}, {diamondSide, diamondSide});
}

}  // namespace

void DiamondsAnimScreen::onOpen() {
    setX(0);
    counter = CountUp(data.targetText, data.coinsAdded);
    startAnim(placeOf(data.source), placeOf(data.destination));
    sounds().playDiamondCollectSfx();
}

void DiamondsAnimScreen::startAnim(const Rect& source, const Rect& destination) {
    diamondList.clear();
    for (int i = 0; i < diamondCount; ++i) {
        const Vec2 start = source.centre() + holderOffset;
        Node& diamond = kit::icon(*this, "icons/diamond", diamondSide, start);
        diamondList.push_back(&diamond);
        diamond.setScale(source.size().x / diamondSide);

        // Starts are a twelfth of a second apart, so the last diamond leaves after about 0.42
        // seconds and lands at about 0.92.
        const float delay = static_cast<float>(i) * flightTime / diamondCount;
        // Diamonds 0, 1, 3 and 5 take the positive curve, 2 and 4 the negative.
        const auto path = getBezierPath(start, destination.centre(), i == 0 || i % 2 == 1);
        tween::scale(diamond, destination.size().x / diamondSide, flightTime).delay(delay).ease(Ease::InOutElastic);
        tween::bezier(diamond, path, flightTime).delay(delay).then([this, i] { onFinalPosReached(i); });
    }
}

void DiamondsAnimScreen::setPoints(Vec2 org, int totalPoints, float div) {
    const auto count = static_cast<std::size_t>(std::max(totalPoints, 0));
    // Both lists keep the full count, and the entries past the half stay at the origin: of 5
    // points, 2 are filled.
    pointsPositive.assign(count, {});
    pointsNegative.assign(count, {});
    for (int k = 1; k <= totalPoints / 2; ++k) {
        const float x = (org.x + static_cast<float>(k)) / div;
        pointsPositive[static_cast<std::size_t>(k - 1)] = {x, x * x};
        pointsNegative[static_cast<std::size_t>(k - 1)] = {-x, x * x};
    }
}

void DiamondsAnimScreen::onFinalPosReached(int index) {
    // Six landings add six of CountUp's steps of a seventh, so 70 diamonds show as 60 more.
    counter.updateCoins();
    diamondList[index]->setActive(false);
    if (index == diamondCount - 1) finish();
}

}  // namespace solvary
