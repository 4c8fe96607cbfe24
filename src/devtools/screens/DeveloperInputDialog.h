#pragma once

#include "devtools/DevScreen.h"

namespace solvary {

/// Edits several lists of numbers in place, each of which must keep its length.
class DeveloperInputDialog : public DevScreen<DeveloperInputDialogData> {
private:
    void build() override;
    void onOpen() override;
    void onBtnOkClick();
    void onBtnCancelClick() { OnBtnBack(); }

    Node* fields = nullptr;
    std::vector<TextField*> inputFieldList;
    DeveloperInputDialogData::Lists lastValues;
};

}  // namespace solvary
