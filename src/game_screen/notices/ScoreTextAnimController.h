#pragma once

#include "game_screen/effects/EffectPool.h"
#include "game_screen/notices/ScoreAnim.h"
#include "platform/Singleton.h"

namespace solvary {

/// The pool of flying score labels.
class ScoreTextAnimController : public Node, public Singleton<ScoreTextAnimController> {
public:
    using Singleton<ScoreTextAnimController>::instance;

    void showAddedScoreAnim(const BigInt& score, Vec2 pos) {
        sprite_getFreeScoreAnimObjs().runScoreAnim2(score, pos, multi);
        multi -= multiDecrease;
    }
    void resetScoreAnimTime() { multi = 0.900018f; }
    /// The first free label, or a new one.
    ScoreAnim& sprite_getFreeScoreAnimObjs() {
        const auto free = scoreAnimObjs.getFreeAnimObjs();
        return free.empty() ? sprite_instantiateScoreAnimObjects() : *free.front();
    }
    /// One more label, parked and free.
    ScoreAnim& sprite_instantiateScoreAnimObjects() {
        scoreAnimObjs.instantiateAnimObjects(1);
        return *scoreAnimObjs.getFreeAnimObjs().back();
    }

    /// What the next label's flight is stretched by, and how much less each label leaves for the next.
    float multi = 1;
    float multiDecrease = 0.16667f;

private:
    EffectPool<ScoreAnim> scoreAnimObjs{[this]() -> ScoreAnim& { return add<ScoreAnim>(); }};
};

}  // namespace solvary
