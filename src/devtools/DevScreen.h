#pragma once

#include "devtools/DevWidgets.h"
#include "shell/screens/Screen.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DevScreenData.h"

namespace solvary {

/// A developer screen that tells nobody when it closes.
template <class Data>
class DevScreen : public ScreenOf<Data> {
public:
    void OnBtnBack() override {
        this->playClick();
        this->close();
    }
};

}  // namespace solvary
