#pragma once

#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/GameScreenData.h"

namespace solvary {

class BlockRow;

/// Tells on two pages that the window of values has risen: which block joins the pieces, and which leaves the board.
class NewBlockUnlockScreen : public ScreenOf<NewBlockUnlockScreenData> {
public:
    void OnBtnBack() override;

private:
    struct Page {
        kit::Dialog* panel = nullptr;
        Label* infoText = nullptr;
        BlockRow* blocks = nullptr;
        Node* okBtn = nullptr;
    };

    void build() override;
    Page buildPage(std::string info, Color light, Handler ok);
    void onOpen() override;
    void animStartForDialog1();
    void OnBtnOk1Click();
    void animStartForDialog2();

    Page added;
    Page eliminated;
    Node* crossImage = nullptr;
    Node* lockImage2 = nullptr;
};

}  // namespace solvary
