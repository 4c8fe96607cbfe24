/*
 * Drives a row of three blocks through a showcase by moving one panel and rescaling the blocks on
 * it. setBlocks resets the row, slideIn brings the first block to the centre, advance hands the
 * centre to the second, and markNext reveals the marks at the third place. The movements return
 * their end time, so a caller can feed one result into the next delay.
 */
#include "game_screen/screens/parts/BlockRow.h"

#include "foundation/kit/Entrance.h"

namespace solvary {
namespace {

constexpr float height = 420;
constexpr float largeSide = 270;
constexpr float smallScale = 1 / 1.5f;
constexpr float dimAlpha = 0.6f;
constexpr float spacing = 262;
// The blocks stand at -262, 0 and 262 on the panel, so with the panel at 786 the first is at 524,
// at 262 it is at the centre, and at 0 the second is.
constexpr float wingsX = 3 * spacing;

}  // namespace

BlockRow::BlockRow(Color light) : Showcase(height, light), blocksPanel(&window().add()) {
    float x = -spacing;
    for (BlockDummy*& block : blocks) {
        block = &blocksPanel->add<BlockDummy>(largeSide);
        block->setX(x);
        x += spacing;
    }
    lockImage = &kit::icon(*blocksPanel, "icons/lock", 72, {spacing + 56, 68});
    nextText = &kit::label(*blocksPanel, "Next", kit::type::caption, {spacing, -126});
}

void BlockRow::setBlocks(std::array<int, 3> exponents) {
    blocksPanel->setX(wingsX);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (exponents[i] == none) blocks[i]->setActive(false);
        if (exponents[i] != none) blocks[i]->Set(exponents[i]);
        blocks[i]->setScale(i == 0 ? 1 : smallScale);
        blocks[i]->setAlpha(i == 0 ? 1 : dimAlpha);
    }
    // The marks start at nothing in each opening, until markNext brings them out.
    for (Node* mark : {lockImage, nextText}) mark->setScale(0);
}

float BlockRow::slideIn(float delay, float glide, float settle) {
    constexpr float overshootX = 0.7f * spacing;
    tween::moveX(*blocksPanel, overshootX, glide).delay(delay).then([this, settle] {
        tween::moveX(*blocksPanel, spacing, settle);
    });
    return delay + glide + settle;
}

// Moves the same panel as slideIn, so the delay should be no shorter than the time slideIn
// returned, or the two would pull it to different places.
float BlockRow::advance(float delay, float glide) {
    tween::scale(*blocks[0], smallScale, glide).delay(delay);
    tween::alpha(*blocks[0], dimAlpha, glide).delay(delay);
    tween::scale(*blocks[1], 1, glide).delay(delay);
    tween::alpha(*blocks[1], 1, glide).delay(delay);
    tween::moveX(*blocksPanel, 0, glide).delay(delay);
    return delay + glide;
}

void BlockRow::markNext(float delay, bool growLock) {
    constexpr float lockSeconds = 0.25f;
    entrance::popIn(*nextText, delay);
    if (growLock) {
        entrance::growIn(*lockImage, delay, lockSeconds);
    } else {
        entrance::popIn(*lockImage, delay);
    }
}

}  // namespace solvary
