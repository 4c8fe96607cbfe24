/*
 * Draws the advert and runs it to its end. `onCreate` builds the scene and starts the merge, which
 * keeps rescheduling itself, while `update` counts the seconds down. Running out of time, the
 * close button and the back key all lead to `finish`, which removes the advert and reports whether
 * it was watched to the end.
 */
#include "platform/local/PlaceholderAdvert.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Audio.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Tween.h"
#include "platform/local/Later.h"
#include "platform/local/PlaceholderLook.h"

namespace solvary {
namespace {

using namespace placeholder;

constexpr Vec2 showCentre{0, -120};
constexpr float blockSide = 270;
constexpr float mergeEverySeconds = 1.5f;
constexpr float slideSeconds = 0.25f;

Node& addBlock(Node& parent, Vec2 position, int value) {
    constexpr std::array colors{0xFB5470u, 0xFFB020u, 0x2FCB6Eu, 0x2FA8FFu};
    // The colours repeat every four values: 1 takes the second, 4 the first and 5 the second
    // again.
    const Color color = Color::hex(colors[static_cast<std::size_t>(value) % colors.size()]);
    auto& block = parent.addAt<Image>(position, {blockSide, blockSide}, Sprite("board/block_b").inked(color));
    caption(block, {}, block.size(), std::to_string(value), blockSide / 2, Color::white());
    block.setScale(0.5f);
    tween::scale(block, 1, 0.3f).unscaled().ease(Ease::OutBack);
    return block;
}

}  // namespace

void PlaceholderAdvert::onCreate() {
    stage().holdTimeFor(*this);
    // Undone in `onDestroy`, so the music returns whichever way the advert ends.
    Audio::instance().setMusicMuted(true);

    fillParent();
    setClips(true);
    setTouch(Touch::Press);
    auto& ground = add<Image>();
    ground.fillParent();
    ground.setGradient(Color::hex(options.isRewarded ? 0x6A34D6 : 0x1479C9), Color::hex(0x140C3F));

    // Rasterised small and scaled up: soft rays do not need the pixels.
    auto& rays = addAt<Image>(showCentre, {500, 500}, "ui/rays", Color::white().withAlpha(0.3f));
    // The 500 units become 1300 on screen.
    rays.setScale(2.6f);
    tween::rotateBy(rays, -40, seconds).unscaled();
    addAt<Image>({0, 480}, {675, 390}, "ui/logo");
    // An empty node of its own, so that `playMerge` can clear the blocks without touching the rest
    // of the scene.
    blocks = &addAt(showCentre, {});
    playMerge(1);

    caption(*this, {0, -620}, {900, 90},
            options.isRewarded ? "Watch to the end for your reward" : "Your game goes on in a moment", 56, paper);
    caption(*this, {0, -720}, {900, 60}, "A real advert would play here.", 38, paper.withAlpha(0.6f));
    addTopBar();
    // Must follow `addTopBar`, which sets the ring and the label that this writes to.
    showRemaining(remaining);
}

void PlaceholderAdvert::update(float) {
    // Clamped at zero, which makes the exact comparison below reliable.
    remaining = std::max(remaining - stage().unscaledDeltaTime(), 0.0f);
    showRemaining(remaining);
    if (remaining == 0) finish(true);
}

void PlaceholderAdvert::onDestroy() {
    Audio::instance().setMusicMuted(false);
}

void PlaceholderAdvert::addTopBar() {
    constexpr Vec2 disc{116, 116};
    constexpr float inset = 104;
    const Color dark = Color::black().withAlpha(0.35f);

    auto& clock = addAt<Image>({}, disc, "ui/circle", dark);
    clock.pin(anchor::topLeft, {inset, -inset});
    ring = &clock.addAt<Image>({}, disc, "ui/circle_ring", amber);
    countdown = &caption(clock, {}, disc, {}, 58, paper);

    tag(*this, {}, {480, 68}, "PLACEHOLDER ADVERT").pin(anchor::top, {0, -inset});

    auto& close = addAt<Button>({}, disc, HANDLER(closeAdvert));
    close.pin(anchor::topRight, {-inset, -inset});
    close.addAt<Image>({}, disc, "ui/circle", dark);
    close.addAt<Image>({}, disc * 0.55f, "icons/close");
}

void PlaceholderAdvert::playMerge(int value) {
    blocks->destroyChildren();
    for (const float degrees : {90.f, 210.f, 330.f}) {
        auto& block = addBlock(*blocks, direction(degrees) * blockSide * 0.55f, value);
        // The slide starts after 1.25 seconds and takes 0.25, so the blocks meet at 1.5, just when
        // the next round replaces them.
        tween::move(block, {}, slideSeconds).unscaled().delay(mergeEverySeconds - slideSeconds).ease(Ease::InBack);
    }
    later(*this, mergeEverySeconds, [this, value] {
        if (!options.isMuted) Audio::instance().play("merge_1", 0.5f);
        // Rounds start at 0, 1.5, 3 and 4.5 seconds, so a full run of 5 seconds gets as far as
        // value 4.
        playMerge(value + 1);
    });
}

void PlaceholderAdvert::showRemaining(float remaining) {
    ring->setFill(Image::Fill::Radial, remaining / seconds);
    // Rounded up: 4.2 seconds left reads 5, and 0 appears only at the very end.
    countdown->setText(std::to_string(static_cast<int>(std::ceil(remaining))));
}

bool PlaceholderAdvert::onBackKey() {
    closeAdvert();
    return true;
}

void PlaceholderAdvert::finish(bool watchedToEnd) {
    // Keeps `onClosed` to a single call if the player closes the advert just as its time runs out.
    if (isDestroyed()) return;
    destroy();
    // Called last, so the listener finds the advert already destroyed. `options` is a member, so
    // the object itself must outlast this call.
    options.onClosed(watchedToEnd);
}

}  // namespace solvary
