#pragma once

#include "game_screen/notices/ScoreAnim.h"

namespace solvary {

/// The pool of flying score labels.
class ScoreTextAnimController : public Node {
public:
    void showAddedScoreAnim(const BigInt& score, Vec2 pos) { sprite_getFreeScoreAnimObjs().runScoreAnim2(score, pos); }
    ScoreAnim& sprite_getFreeScoreAnimObjs() { return scoreAnimObjs.take(); }

private:
    Pool<ScoreAnim> scoreAnimObjs{[this]() -> ScoreAnim& { return add<ScoreAnim>(scoreAnimObjs); }};
};

}  // namespace solvary
