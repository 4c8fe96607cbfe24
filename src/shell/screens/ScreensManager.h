#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Singleton.h"
#include "shell/screens/Screen.h"

namespace solvary {

/// The stack of a scene's open screens, and their parent. It decides which are in sight, switches the banner by the
/// top one and gives it the back key.
class ScreensManager : public Node, public Singleton<ScreensManager> {
public:
    /// The preference that is set, for good, once the player's data has been deleted.
    static constexpr const char* blockingKey = "BlockingScreen";

    /// A screen that is already open keeps its record, and this one is dropped.
    void pushScreen(ScreenType type, const std::any& data);
    /// At any depth.
    void popScreen(ScreenType type);

    int stackCount() const { return static_cast<int>(screenStack.size()); }
    /// Bottom first.
    const std::vector<Screen*>& openScreens() const { return screenStack; }
    bool isOpen(ScreenType type) const;

    /// The object itself when it implements the interface T, else none. A T that is no interface throws.
    template <class T>
    static T* getInterface(Node& object) {
        const std::vector<T*> found = getInterfaces<T>(object);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    static std::vector<T*> getInterfaces(Node& object) {
        if (!std::is_abstract_v<T>) throw std::invalid_argument("Specified type is not an interface!");
        std::vector<T*> found;
        if (auto* match = dynamic_cast<T*>(&object)) found.push_back(match);
        return found;
    }

    /// Covers this and every later scene for good.
    void showGameBlockScreen();
    /// Only a scene's first message is shown.
    void showInGameNoti(const std::string& msg);
    void updateAds(bool show);

    /// While set, pushes, pops and the back key are ignored.
    bool isScreenLocked = false;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    bool onBackKey() override;

private:
    Screen* findOrMake(ScreenType type);
    /// Forgets it at once, and destroys it when it has left.
    void destroyScreen(Screen& screen);
    void updateScreensPosition();
    void placeScreens();
    void onBannerLoadedEvent();

    std::vector<Screen*> screenStack;
    std::map<ScreenType, Screen*> registry;
    Node* inGameNoti = nullptr;
    Node* blockingObj = nullptr;
};

inline ScreensManager& screens() {
    return ScreensManager::instance();
}

}  // namespace solvary
