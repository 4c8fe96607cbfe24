#pragma once

#include <string>
#include <vector>

#include "foundation/kit/ExButton.h"

namespace solvary {

struct Grants;

/// The profile screen's gift button, which shows only while a gift waits. Add it and give it a position.
class GiftManager : public Node {
public:
    GiftManager();

    /// Hides the button and, for a signed-in player, asks the cloud whether a gift waits.
    void init();

private:
    struct Message {
        std::string title;
        std::string text;
    };

    void onBtnGiftClick();
    /// Tells the player what the gift gave.
    void getRestoreDataCallback(const Grants& grants);
    /// The gift that the button stood for is no longer there.
    void giveUp();
    /// Each when the one before has been closed: a dialog already on the stack cannot be pushed again.
    void showInTurn(std::vector<Message> messages);

    kit::ExButton* giftBtn;
    Owner check;
};

}  // namespace solvary
