#include "platform/local/PlaceholderBanner.h"

#include "platform/engine/Stage.h"
#include "platform/local/PlaceholderLook.h"

namespace solvary {

PlaceholderBanner::PlaceholderBanner(bool adaptive, Action tapped) : isAdaptive(adaptive), onTap(std::move(tapped)) {}

void PlaceholderBanner::onCreate() {
    using namespace placeholder;
    constexpr float phoneProportions = 320.f / 50;
    // The fixed kind is 144 * 6.4 = 921.6 units wide.
    const float width = isAdaptive ? Stage::baseSize.x : height * phoneProportions;
    setSize({width, height});
    pin(anchor::bottom, {0, height / 2});
    setTouch(Touch::Press);
    sendToBack();

    plate(*this, {}, {width - 24, height - 20}, Color::hex(0x1D2B6E), 34);
    addAt<Image>({80 - width / 2, 0}, {92, 92}, "ui/app_icon");
    // Centred at -16, the text runs from 154 units inside the left edge to 186 inside the right,
    // clear of icon and tag at either width.
    const Vec2 line{width - 340, 52};
    caption(*this, {-16, 22}, line, "Three of a kind make one more", 40, paper).setAlignment(TextAnchor::MiddleLeft);
    caption(*this, {-16, -26}, line, "Placeholder advert", 30, Color::hex(0x9FB0EE))
        .setAlignment(TextAnchor::MiddleLeft);
    tag(*this, {width / 2 - 96, 0}, {100, 56}, "AD");
}

}  // namespace solvary
