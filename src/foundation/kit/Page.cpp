/*
 * Builds a full screen: a backdrop, a title bar with its shadow and back button, and the page node
 * that fills the space between bar and banner. Backdrop and bar are siblings of the page, not its
 * children, so what a caller adds to the page stays clear of them.
 */
#include "foundation/kit/Page.h"

#include "foundation/kit/Kit.h"
#include "foundation/kit/ThemeManager.h"
#include "platform/engine/Painter.h"

namespace solvary::kit {

Backdrop::Backdrop() {
    fillParent();
    setTouch(Touch::Block);
}

void Backdrop::draw(Painter& painter) const {
    painter.occlude(rect());
    painter.sprite(ThemeManager::getBGSprite(), rect(), Color::white());
}

Page::Page(Node& screen, std::string title, Handler back) {
    screen.add<Backdrop>();

    // The width is read once, so the screen must have its size before the page is made.
    const Vec2 barSize{screen.size().x, barHeight};
    auto& bar = screen.addAt<Image>({}, barSize);
    bar.setGradient(Color::hex(0x3350BE), Color::hex(0x263C98));
    bar.pin(anchor::top, {0, -barHeight / 2});
    bar_ = &bar;
    auto& shadow = bar.addAt<Image>({0, -barHeight / 2 - 10}, {barSize.x, 20});
    shadow.setGradient(palette::skyBottom.withAlpha(0.5f), palette::skyBottom.withAlpha(0));

    title_ = &label(bar, std::move(title), type::title, {}, {barSize.x - 400, barHeight - space::l});
    iconButton(bar, "icons/back", std::move(back)).pin(anchor::left, {space::m + space::iconButton.x / 2, 0});

    fillParent({.top = barHeight, .bottom = space::banner});
}

}  // namespace solvary::kit
