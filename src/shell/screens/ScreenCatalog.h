#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/Singleton.h"
#include "shell/screens/Screen.h"

namespace solvary {

struct ScreenFlags {
    /// A dialog: it pops up, leaves at once and keeps the screen below it in sight. Others slide in and cover it.
    bool isSmallScreen = false;
    /// No entry or exit movement: it appears 0.3 s after the push.
    bool animationOff = false;
    /// Destroyed after each pop, so that every push builds it anew.
    bool destroyIt = false;
    bool isBannerAdOff = false;
};

struct PrefabClass : ScreenFlags {
    std::function<std::unique_ptr<Screen>()> make;
};

/// How to make each screen, so that anyone can open one without knowing its class.
class ScreenCatalog : public Singleton<ScreenCatalog> {
public:
    template <class T>
    void add(ScreenType type, ScreenFlags flags) {
        prefabsclass[type] = {flags, [] { return std::make_unique<T>(); }};
    }

    const PrefabClass* entry(ScreenType type) const {
        const auto found = prefabsclass.find(type);
        return found == prefabsclass.end() ? nullptr : &found->second;
    }

private:
    std::map<ScreenType, PrefabClass> prefabsclass;
};

}  // namespace solvary
