/*
 * Plays two kinds of banner on one shared parent node: a label with a count badge, or a word from
 * a fixed list. Each show method places the parent, calls launch() for the glide and the sparks,
 * and then queues scale tweens on a common frame clock. The tween that ends last parks the parent
 * off screen again. The word banner also sets the sound that later count banners play.
 */
#include "game_screen/notices/ComboAnimController.h"

#include <algorithm>
#include <array>

#include "board/views/Block.h"
#include "foundation/kit/Kit.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/widgets/SpriteAnimController.h"
#include "platform/engine/Stage.h"
#include "shell/SoundController.h"

namespace solvary {
namespace {

constexpr std::array newTexts{"Amazing", "Excellent", "Good", "Great", "Unbelievable"};
constexpr int comboPictures = 9;
constexpr float frameTime = 0.033f;
constexpr float scaleDown = 0.8f;
constexpr float glide = 190;
constexpr float halfWidth = 150;
constexpr int backgroundFrames = 15;
constexpr float backgroundSide = 560;
constexpr float edgeShift = 90;

constexpr TextStyle style = kit::type::title.outlined(kit::palette::ink, 0.1f);

/// Both times are in frames.
Tween& scaleAt(Node& node, float start, float scale, float length) {
    // For example, start 10 and length 5 give a delay of 0.33 s and a run of 0.165 s. The delays
    // let a whole sequence be queued at once.
    return tween::scale(node, scale, length * frameTime).delay(start * frameTime);
}

}  // namespace

ComboAnimController::ComboAnimController()
    : comboParent(add()),
      background(
          comboParent.add<SpriteAnimController>(SpriteAnimController::numberedFrames("fx/sparks", backgroundFrames))),
      comboLblImage(kit::label(comboParent, "COMBO", style.colored(kit::palette::gold), {-60, 0})),
      comboValueSprites(SpriteAnimController::numberedFrames("fx/combo", comboPictures + 1)),
      comboValueImage(kit::icon(comboParent, "fx/combo_1", 130, {130, 0})),
      comboValueText(kit::label(comboParent, "", style.sized(100))) {
    // The pictures start at a combo of 1.
    comboValueSprites.erase(comboValueSprites.begin());
    // Clip numbers follow the order of newTexts, so "combo_word_2" belongs to "Good". Reordering
    // the words changes which sound goes with which.
    for (std::size_t i = 0; i < newTexts.size(); ++i) audioClips.push_back("combo_word_" + std::to_string(i));
    background.setSize({backgroundSide, backgroundSide});
    background.setColor(kit::palette::gold);
    background.once(14 * frameTime);
    // Its last frame is empty: nothing shows until it plays.
    background.defaultSpriteIndex = backgroundFrames - 1;
    background.stopAnim();
    // Each banner grows its own parts from nothing.
    comboLblImage.setScale(0);
    comboValueImage.setScale(0);
}

void ComboAnimController::start() {
    park();
}

void ComboAnimController::park() {
    comboParent.setWorldPosition(parkingPosition * worldUnit);
}

void ComboAnimController::launch() {
    // The start height is read here, so callers must place the banner first. From y 300 it glides
    // down to 110, and from -300 up to -110.
    const float y = comboParent.position().y;
    tween::moveY(comboParent, y > 0 ? y - glide : y + glide, 20 * frameTime);
    background.startAnim();
}

void ComboAnimController::showComboAnim2(Vec2 position, int comboValue, int) {
    showComboValueText = true;
    // x counts from the middle of the canvas. On a canvas 1080 wide, x 450 would reach to 600,
    // past the edge at 540, so the banner moves in to 360.
    if (position.x > 0 && position.x + halfWidth > stage().canvasSize().x / 2) {
        position.x -= edgeShift;
    } else if (position.x < 0) {
        position.x += edgeShift;
    }
    comboParent.setPosition(position);
    comboLblImage.setScale(0);
    comboValueImage.setScale(0);
    comboMovePos = position;
    launch();
    // Clamps the count to the badges there are, then turns it into an index: a count of 0 or 1
    // gives index 0, and 12 with nine badges gives 8.
    const auto picture = std::min(static_cast<std::size_t>(std::max(comboValue, 1)), comboValueSprites.size()) - 1;
    comboValueImage.setSprite(comboValueSprites[picture]);

    scaleAt(comboLblImage, 0, 1, 10);
    scaleAt(comboLblImage, 10, scaleDown, 5);
    scaleAt(comboLblImage, 30, 1, 5);
    // Ends at frame 40, after the badge's last tween at frame 36, so parking here cuts nothing
    // short.
    scaleAt(comboLblImage, 35, 0, 5).then([this] { park(); });

    scaleAt(comboValueImage, 5, 1, 8);
    scaleAt(comboValueImage, 13, scaleDown, 8);
    scaleAt(comboValueImage, 28, 1, 4);
    scaleAt(comboValueImage, 32, 0, 4);
    sounds().playEffect(comboSound);
}

void ComboAnimController::showTextAnim(Vec2 position, const Block& block, int, int) {
    comboParent.setWorldPosition(position);
    comboParent.setScale(0);
    launch();
    comboValueText.setScale(1);
    comboValueText.setColor(UIGlobals::getBlockColor(block.ValueExp));
    comboValueText.setText(std::string(newTexts[textCount]) + " !");
    comboSound = audioClips[textCount];
    // Wraps to the first word after the last. Text and clip were both read with the old index,
    // which keeps them in step.
    textCount = (textCount + 1) % newTexts.size();

    scaleAt(comboParent, 4, 1, 8);
    scaleAt(comboParent, 12, scaleDown, 8);
    // The text already has scale 1, so this tween acts as a timer: it ends at frame 33, about 1.1
    // s in, and parks the banner.
    scaleAt(comboValueText, 29, 1, 4).then([this] { park(); });
    sounds().playEffect(comboSound);
}

}  // namespace solvary
