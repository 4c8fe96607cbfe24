/*
 * Shows one exponent as a block that takes no part in play. Both setters first run the private
 * setFace, which stores the exponent and colours the face and its overlay, and then pick the label
 * that carries the number. The base's showSymbol settles whether that label or the infinity
 * picture is seen.
 */
#include "foundation/widgets/BlockDummy.h"

#include <string>

#include "foundation/kit/Style.h"
#include "foundation/kit/ThemeManager.h"
#include "foundation/state/UIGlobals.h"

namespace solvary {

BlockDummy::BlockDummy(float side, int exp)
    : overlay1(&add<Image>(ThemeManager::defaultBlockSprite())), valueSimpleText(&add<Label>("", kit::type::display)) {
    setSize({side, side});
    overlay1->fillParent();
    // Over the face, under the number.
    overlay1->setSiblingIndex(1);
    // The same shares of the side as the base's layOut uses, but applied once: a later resize does
    // not move this label.
    valueSimpleText->setFontSize(side * 0.5f);
    valueSimpleText->place({0, side * 0.015f}, {side * 0.64f, side * 0.6f});
    valueSimpleText->setActive(false);
    Set(exp);
}

void BlockDummy::setFace(int exp) {
    ValueExp = exp;
    bgImage->setSprite(ThemeManager::getBlockBGSprite(exp));
    bgImage->setColor(Color::white());
    overlay1->setColor(uiGlobals().blockOverlayColor);
}

void BlockDummy::Set(int exp, bool hideText) {
    setFace(exp);
    // Returns before showSymbol, so the infinity picture keeps its active state. The next call
    // that shows the text gives both their colours back.
    if (hideText) {
        valueText->setColor(Color::clear());
        InfinityImg->setColor(Color::clear());
        return;
    }
    valueText->setText(std::to_string(exp));
    showSymbol(*valueText, exp);
}

void BlockDummy::Set_tut(int exp) {
    setFace(exp);
    valueText->setActive(false);
    valueSimpleText->setActive(true);
    valueSimpleText->setText(std::to_string(exp));
    showSymbol(*valueSimpleText, exp);
}

}  // namespace solvary
