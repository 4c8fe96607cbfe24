#pragma once

#include <string>
#include <vector>

#include "platform/engine/Image.h"

namespace solvary {

class Block;
class Label;
class SpriteAnimController;

/// A banner that pops up and glides towards the middle of the screen, and waits out of sight between plays.
class ComboAnimController : public Node {
public:
    ComboAnimController();

    void start() override;

    /// "COMBO" and its count, as far as there are badges for counts, at that position in the banner's parent.
    void showComboAnim2(Vec2 position, int comboValue, int noOfLinesComp = 0);
    /// The next word in turn, in the colour of that block, at that world position.
    void showTextAnim(Vec2 position, const Block& block, int comboValue = 0, int noOfLinesComp = 0);

    /// In world units.
    Vec2 parkingPosition{0, -25};
    /// Where the picture banner last set out from, and that it shows a count.
    Vec2 comboMovePos{};
    bool showComboValueText = false;

private:
    void launch();
    void park();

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
