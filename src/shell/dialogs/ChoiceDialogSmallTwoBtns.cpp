/*
 * Shows a question with as many buttons as its record has answers. Both buttons are built hidden,
 * onOpen switches on and fills those that are needed, and a tap reaches choose with the index of
 * its answer. Texts, colours and callbacks are parallel lists matched by that index.
 */
#include "shell/dialogs/ChoiceDialogSmallTwoBtns.h"

#include "platform/Log.h"

namespace solvary {
namespace {

Color inkOf(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green: return kit::palette::green;
        case ButtonColor::Red: return kit::palette::red;
        case ButtonColor::Facebook: return Color::hex(0x3A589B);
    }
    // Reached by a colour without a case above.
    return Color::black();
}

}  // namespace

void ChoiceDialogSmallTwoBtns::build() {
    panel = &kit::dialog(*this, "", HANDLER(OnBtnBack));
    panel->setGap(kit::space::l);
    msgText = &kit::message(*panel);
    auto& row = kit::row(*panel);
    buttons = {&kit::button(row, "", HANDLER(onBtn1Click), kit::palette::green, kit::space::halfButton),
               &kit::button(row, "", HANDLER(onBtn2Click), kit::palette::green, kit::space::halfButton)};
    for (auto* button : buttons) button->setActive(false);
}

void ChoiceDialogSmallTwoBtns::beforeRecord() {
    // onOpen only switches buttons on, so without this a one-answer question after a two-answer
    // one would keep the old second button.
    for (auto* button : buttons) button->setActive(false);
}

void ChoiceDialogSmallTwoBtns::onOpen() {
    panel->title().setText(data.title);
    msgText->setText(data.message);

    const std::size_t count = data.buttonTexts.size();
    if (count > buttons.size()) return log::error("The Choice Dialog does not have enough buttons");
    checkAndSetWinterLayout(*panel);
    // Unequal lists would be read past their end below. After this error the title and message
    // stand without buttons.
    if (data.buttonColors.size() != count || data.buttonCallbacks.size() != count)
        return log::error("The Length of buttons[], buttonColors[] and buttonCallbacks[] should be the same");

    for (std::size_t i = 0; i < count; ++i) {
        buttons[i]->setActive(true);
        buttons[i]->setText(data.buttonTexts[i]);
        buttons[i]->setInk(inkOf(data.buttonColors[i]));
    }
}

void ChoiceDialogSmallTwoBtns::choose(std::size_t index) {
    playClick();
    if (index < data.buttonCallbacks.size())
        if (const Action callback = data.buttonCallbacks[index]) callback();
    close();
}

}  // namespace solvary
