#pragma once

#include <map>

#include "devtools/DevScreen.h"

namespace solvary {

/// Turns single sound effects up and down. The volumes are kept, but a later run applies them only on coming here.
class DeveloperSoundScreen : public ScreenOf<DeveloperSoundScreenData> {
private:
    void build() override;
    void onOpen() override;
    void onClose() override;
    void addSound(Node& panel, const std::string& caption, const std::string& key, Action play);

    void onBtnUp(const std::string& key) { changeVolume(key, 1); }
    void onBtnDown(const std::string& key) { changeVolume(key, -1); }
    void changeVolume(const std::string& key, int steps);

    /// By preference key.
    std::map<std::string, Label*> valueLabels;
};

}  // namespace solvary
