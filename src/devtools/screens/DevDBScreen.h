#pragma once

#include "devtools/DevScreen.h"

namespace solvary {

/// Dumps rows of the local database.
class DevDBScreen : public DevScreen<DevDBScreenData> {
private:
    void build() override;
    void onOpen() override;
    void OnBtnProfileClick();
    void OnBtnMileStoneDefClick();
    void OnBtnQueryClick();

    Label* respText = nullptr;
};

}  // namespace solvary
