/*
 * Builds the strip's tabs and keeps pointers to their parts, so that captions and the selection
 * can change later. A tab has to be added before its caption is set, as an unknown type is passed
 * over.
 */
#include "social/leaderboard/LeaderboardTabs.h"

namespace solvary {

void LeaderboardTabs::addTab(int type, Handler handler) {
    constexpr Vec2 tabSize{325, 112};
    auto& button = addAt<Button>({}, tabSize, std::move(handler));
    auto& face = kit::well(button, {}, tabSize);
    auto& content = kit::row(button, 16);
    // Icon and caption start empty, until setCaption gives them content and size.
    tabs.push_back({type, &button, &face, &kit::icon(content, {}, 0), &kit::label(content, "", kit::type::body)});
}

void LeaderboardTabs::setCaption(int type, const std::string& text, const Sprite& icon, Vec2 iconSize) {
    for (const auto& tab : tabs) {
        if (tab.type != type) continue;
        tab.icon->setSprite(icon);
        tab.icon->setSize(iconSize);
        tab.caption->setText(text);
        // Measured after the new text is in place, since the preferred size follows from it.
        tab.caption->setSize(tab.caption->preferredSize());
    }
}

// A type without a tab leaves every tab unselected and pressable.
void LeaderboardTabs::updateButtonColors(int type) {
    for (const auto& tab : tabs) {
        const bool isSelected = tab.type == type;
        tab.button->setInteractable(!isSelected);
        tab.face->setSprite(isSelected ? Sprite("ui/card").inked(kit::palette::violet) : Sprite("ui/well"));
        tab.caption->setColor(isSelected ? kit::palette::text : kit::palette::muted);
    }
}

}  // namespace solvary
