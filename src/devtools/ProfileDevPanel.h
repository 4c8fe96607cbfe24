#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "social/ports/DeveloperPanel.h"

namespace solvary {

/// The profile screen's hidden unlock, and the tools that a developer gets there.
class ProfileDevPanel : public Node {
public:
    explicit ProfileDevPanel(const DeveloperPanel::Host& host);

    /// Puts the panel away, and shows its button to developers only.
    void refresh();

    void onCreate() override { fillParent(); }

private:
    void buildPanel();
    void onBtnEnableDevMode();
    void onPasswordVarification(const std::string& text);

    void onBtnShowDev();
    void onBtnHideDev();
    void onBtnDB();
    void onBtnResetInputBlocks();
    void onBtnWinUpdateLimit();
    void onBtnDevChoosePieces();
    void onPiecesChooseInputPop(const std::string& text);
    void onBtnDevGameScreen();
    void onBtnMaxDebug();
    void onBtnGetDiamonds();
    void onBtnTestScreens();
    void onBtnBoardSizeInput();
    void onBoardInputPop(const std::string& text);
    void onBtnTestException();

    Action closeScreen;
    Node& devMainBtn;
    /// Exists only while it is open.
    Ref<Node> devPanel;
    int counter = 0;
};

}  // namespace solvary
