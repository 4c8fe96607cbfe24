/*
 * Plays a fixed chain of tweens: the glow and the diamonds grow, the last small diamond's growth
 * sets off the flights, and each landing steps the counter and hides its diamond. The flights are
 * scheduled together by adding up delays, and the same sum sets when the sparkles shrink and the
 * screen closes.
 */
#include "meta/rewards/DiamondsColletionScreen.h"

#include "foundation/kit/Kit.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

struct Piece {
    Vec2 position;
    float side;
    float delay;
};

// The last entry has to keep the longest delay, because the end of its growth starts the flights:
// 0.2145 + 0.099, about 0.31 seconds after the opening.
constexpr Piece smallCoins[] = {
    {{-170, 110}, 130, 0.045f}, {{20, 195}, 115, 0.066f},    {{185, 95}, 135, 0.099f},    {{195, -85}, 110, 0.1155f},
    {{60, -190}, 130, 0.1485f}, {{-110, -175}, 110, 0.165f}, {{-210, -45}, 120, 0.2145f},
};
constexpr Piece sparkles[] = {
    {{-110, 240}, 90, 0.0825f}, {{290, 10}, 70, 0.099f}, {{180, -230}, 90, 0.132f}, {{-290, -150}, 70, 0.1485f}};
// Indices into coinList, each small diamond once; one left out would stay in place until the
// screen closes.
constexpr int flightOrder[] = {1, 0, 3, 2, 5, 4, 6};

constexpr float starTime = 0.0825f;
constexpr float coinTime = 0.099f;
constexpr float glowTime = 0.33f;
constexpr float soundDelay = 0.5f;
/// How long each diamond flies, and how far apart they start.
constexpr float flightTime = 0.084f;
constexpr float mainCoinDelay = 0.05f;
constexpr float mainCoinShrinkTime = 0.1325f;

Tween& grow(Node& node, float seconds) {
    node.setScale(0);
    return tween::scale(node, 1, seconds);
}

}  // namespace

void DiamondsColletionScreen::onOpen() {
    setX(0);
    counter = CountUp(data.coinText, data.coinsAdded);
    startAnim();
    tween::after(opening, soundDelay, [] { sounds().playDiamondCollectSfx(); });
}

void DiamondsColletionScreen::initPos() {
    if (coinsOrgPosList.empty()) {
        for (const Node* coin : coinList) coinsOrgPosList.push_back(coin->position());
        return;
    }
    for (std::size_t i = 0; i < coinList.size() && i < coinsOrgPosList.size(); ++i) {
        coinList[i]->setActive(true);
        coinList[i]->setPosition(coinsOrgPosList[i]);
    }
}

void DiamondsColletionScreen::startAnim() {
    mainGlow = &kit::halo(*this, 820, {}, kit::palette::cyan);
    grow(*mainGlow, glowTime);

    coinList.clear();
    for (const Piece& piece : smallCoins) {
        coinList.push_back(&kit::icon(*this, "icons/diamond", piece.side, piece.position));
        Tween& growth = grow(*coinList.back(), coinTime).delay(piece.delay);
        if (coinList.size() == std::size(smallCoins)) growth.then([this] { onCoinsAnimCompleted(); });
    }
    mainCoin = &kit::icon(*this, "icons/diamond", 280);
    grow(*mainCoin, coinTime);

    starsList.clear();
    for (const Piece& piece : sparkles) {
        starsList.push_back(&kit::icon(*this, "ui/sparkle", piece.side, piece.position));
        grow(*starsList.back(), starTime).delay(piece.delay).pingPong();
    }
}

void DiamondsColletionScreen::onCoinsAnimCompleted() {
    // The main diamond starts to shrink at once but moves only after 0.05 seconds, and both end at
    // about 0.13.
    flyToCounter(*mainCoin, mainCoinDelay, mainCoinShrinkTime, 0);

    // Each flight starts as the one before it lands: the first small diamond at 0.134 seconds, the
    // seventh at 0.638. The loop leaves delay at 0.722, the moment of the last landing, when
    // endAnim runs.
    float delay = mainCoinDelay + flightTime;
    for (const int index : flightOrder) {
        flyToCounter(*coinList[index], delay, flightTime, delay);
        delay += flightTime;
    }
    // Two flight times before the end, at 0.554 seconds, so the glow is gone just before the last
    // diamond starts.
    tween::scale(*mainGlow, 0, starTime).delay(delay - 2 * flightTime);
    tween::after(opening, delay, [this] { endAnim(); });
}

void DiamondsColletionScreen::endAnim() {
    constexpr float sparkleShrinkTime = 0.2f;
    for (Node* sparkle : starsList) {
        // The ping-pong growth is cancelled first, or it would work against the shrinking.
        tween::cancel(*sparkle);
        tween::scale(*sparkle, 0, sparkleShrinkTime);
    }
    finish();
}

void DiamondsColletionScreen::flyToCounter(Node& coin, float delay, float shrinkSeconds, float shrinkDelay) {
    tween::scale(coin, 0, shrinkSeconds).delay(shrinkDelay);
    tween::moveWorld(coin, data.topBannerCoinPos, flightTime).delay(delay).then([this, &coin] {
        // Eight landings meet steps of a seventh, so the ceiling in CountUp takes up the surplus:
        // with 70 diamonds the eighth changes nothing.
        counter.updateCoins();
        coin.setActive(false);
    });
}

}  // namespace solvary
