#pragma once

#include <array>

#include "platform/engine/Node.h"

namespace solvary {

class GameHud;
class Image;
class Label;
class Particles;

/// What a cycle that merged that many blocks is worth.
int getDiamondsForMerges(int mergeCount);

/// The ends of a curved flight, and the two points between them that bend it.
std::array<Vec2, 4> getBezierPath(Vec2 source, Vec2 dest);

/// Grants a few diamonds, and flies one into the counter with the amount beside it.
class DiamondRewardAnim : public Node {
public:
    explicit DiamondRewardAnim(GameHud& hud);

    /// The thanks for sitting through an ad break.
    void showAdbreakRewardAnim();
    /// The reward for a large merge, from a world position. Nothing while one is already flying.
    void startStarsUpAnim(int mergeCount, bool enable, Vec2 startPos);

private:
    void startAdbreakRewardAnim();
    /// Makes the flight ready; it is cleared away after that many seconds.
    void showMovingStar(int diamonds, float hideAfter);
    void onArrival();
    void hideMovingStar();

    GameHud& hud;
    Node& movingStar;
    Image& adbreakDiamondRwdImage;
    Label& diamondValue;
    Particles& starParticle;
    bool isStarAnimRunning = false;
};

}  // namespace solvary
