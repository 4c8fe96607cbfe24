#pragma once

#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {

/// A message with one button.
class InfoDialog : public ScreenOf<InfoData> {
protected:
    void build() override;
    void onOpen() override;

    kit::Dialog* panel = nullptr;
    Label* infoText = nullptr;
    Node* userIdLayout = nullptr;

private:
    void onBtnOk() { OnBtnBack(); }

    Label* userId = nullptr;
};

/// The same with its title in capitals, always centred, and never the user id.
class InfoDialogSmall : public InfoDialog {
    void onOpen() override;
};

/// Opens an `InfoDialog` with centred text.
void showInfo(std::string title, std::string text, Action onPop = {});
/// The same with the text at the foot of its box, as failures and gifts are told.
void showNotice(std::string title, std::string text, Action onPop = {}, bool showOppsImage = false);

}  // namespace solvary
