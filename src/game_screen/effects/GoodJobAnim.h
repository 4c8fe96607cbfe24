#pragma once

#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"

namespace solvary {

class Image;
class Label;

/// "Combo x3" under the block made last and, for a large combo, a word of praise over the board.
class GoodJobAnim : public Node {
public:
    GoodJobAnim();

    /// The position is a world position. A combo of 1 shows nothing.
    void playTextAnim(Vec2 position, int comboCount, Node& lastBlockRect);
    /// Lets any node pop: to its size, a little under it, then well over.
    static void scaleAnim(Node& obj, float delay);

private:
    void showCombo(int comboCount, Node& lastBlockRect);
    void showPraise(const std::string& word, Vec2 position);
    void hideTexts();
    /// Plays the sparkle's pictures once, from the first.
    void startSparkle();
    Routine greenParticleSpriteAnim();

    Label& comboText;
    Node& praise;
    Image& glow;
    Label& green_goodJobText;
    Image& greenSpriteAnimImage;
    std::vector<Sprite> greenParticleSprites;
    bool isScaleSet = false;
};

}  // namespace solvary
