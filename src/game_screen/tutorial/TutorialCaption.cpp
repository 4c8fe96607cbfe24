/*
 * Fades a card with a header and a line of text in and out. The texts are children of the card, so
 * its alpha governs them all, while the line has a second alpha of its own that lets it appear
 * later. setTexts starts from hideTexts, so new texts can be set in the middle of a fade.
 */
#include "game_screen/tutorial/TutorialCaption.h"

#include "foundation/kit/Kit.h"

namespace solvary {
namespace {

constexpr Vec2 cardSize{920, 168};
constexpr Vec2 lineSize{840, 88};
constexpr float gapToBoard = 10;
constexpr float fadeSeconds = 1;
constexpr float subTextDelay = 0.5f;

}  // namespace

TutorialCaption::TutorialCaption()
    : textsBackground(kit::card(*this, {0, gapToBoard + cardSize.y / 2}, cardSize, kit::palette::violet)),
      headText(
          kit::label(textsBackground, "", kit::type::title.sized(68).colored(kit::palette::gold), {0, 40}, lineSize)),
      subTextOne(kit::label(textsBackground, "", kit::type::heading, {}, lineSize)) {
    hideTexts();
}

void TutorialCaption::setTexts(const std::string& header, const std::string& subText) {
    hideTexts();
    headText.setText(header);
    subTextOne.setText(subText);
    // Without a header the line moves up to the middle and takes the header's size of 68.
    subTextOne.setY(header.empty() ? 4 : -30);
    subTextOne.setFontSize(header.empty() ? headText.style().size : kit::type::heading.size);

    tween::alpha(textsBackground, 1, fadeSeconds).ease(Ease::OutCubic);
    tween::alpha(subTextOne, 1, fadeSeconds).delay(subTextDelay).ease(Ease::OutCubic);
}

void TutorialCaption::fadeOut() {
    // A fade-in still running would work against this one. The line needs no fade of its own,
    // since it goes with the card.
    tween::cancel(textsBackground);
    tween::alpha(textsBackground, 0, fadeSeconds).ease(Ease::OutCubic);
}

void TutorialCaption::hideTexts() {
    for (Node* part : std::initializer_list<Node*>{&textsBackground, &subTextOne}) {
        // Cancel first, or a fade still waiting out its delay would bring the part back.
        tween::cancel(*part);
        part->setAlpha(0);
    }
}

}  // namespace solvary
