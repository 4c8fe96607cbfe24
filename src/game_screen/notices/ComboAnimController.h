#pragma once

#include <string>
#include <vector>

#include "platform/engine/Image.h"

namespace solvary {

class Label;
class SpriteAnimController;

/// A banner that pops up and glides towards the middle of the screen. Positions are world positions.
class ComboAnimController : public Node {
public:
    ComboAnimController();

    /// "COMBO" and its count, as far as there are badges for counts.
    void showComboAnim2(Vec2 position, int comboValue);
    /// The next word in turn, in the colour of that block.
    void showTextAnim(Vec2 position, int blockExp);

private:
    void launch(Vec2 position);

    Node& comboParent;
    SpriteAnimController& background;
    Node& comboLblImage;
    /// One picture for each combo count from 1; a larger count shows the last.
    std::vector<Sprite> comboValueSprites;
    Image& comboValueImage;
    Label& comboValueText;
    /// One sound for each word. The picture banner plays the sound of the last word.
    std::vector<std::string> audioClips;
    std::string comboSound = "merge_text";
    std::size_t textCount = 0;
};

}  // namespace solvary
