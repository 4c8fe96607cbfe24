/*
 * Builds a card for each of four power-ups and keeps the cards in a map by power-up code. Every
 * opening asks the economy again which of them are available and shows just those, so a change
 * between two openings is picked up without building anything anew.
 */
#include "shell/dialogs/PowerupsHelpScreen.h"

#include "foundation/records/Codes.h"
#include "shell/Economy.h"

namespace solvary {

void PowerupsHelpScreen::build() {
    panel = &kit::dialog(*this, "POWERUPS", HANDLER(OnBtnBack));
    panel->setGap(kit::space::s);
    addCard(PowerUpTypes::HAMMER, "icons/hammer", "Hammer", "Smash any one block.");
    addCard(PowerUpTypes::SWAP, "icons/swap", "Swap", "Make two blocks trade places.");
    addCard(PowerUpTypes::BOMB, "icons/bomb", "Bomb", "Blow up a block and all those around it.");
    addCard(PowerUpTypes::DELETE, "icons/discard", "Discard", "Throw your piece away and get a new one.");
}

void PowerupsHelpScreen::addCard(int powerUpType, Sprite icon, std::string title, std::string text) {
    auto& card = kit::card(*panel, {}, {kit::space::dialog, 220});
    kit::icon(kit::well(card, {-280, 4}, {170, 170}), std::move(icon), 128);
    kit::label(card, std::move(title), kit::type::heading.sized(52).aligned(TextAnchor::MiddleLeft), {95, 54},
               {520, 60});
    kit::label(card, std::move(text), kit::type::caption.wrapped().aligned(TextAnchor::UpperLeft), {95, -34},
               {520, 96});
    // The code is the key that `onOpen` asks the economy about. A second card under the same code
    // would replace the first here, and the first would then stay visible whatever the economy
    // says.
    cards[powerUpType] = &card;
}

void PowerupsHelpScreen::onOpen() {
    for (const auto& [powerUpType, card] : cards)
        card->setActive(Economy::instance().isPowerupFeatureAvailable(powerUpType));
    checkAndSetWinterLayout(*panel);
}

}  // namespace solvary
