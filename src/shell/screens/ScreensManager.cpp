/*
 * Keeps the stack of open screens and decides which of them are in sight. A push takes the screen
 * from `registry` or makes it through the catalog, puts it on `screenStack`, starts its movement
 * and hands it the record. A pop takes it off, moves it away and cleans it up. Both lead to
 * `updateScreensPosition`, at a push once the movement is over and at a pop at once, which places
 * the open screens and sets the banner by the topmost one. A blocking screen stops pushes, the
 * back key and banner changes.
 */
#include "shell/screens/ScreensManager.h"

#include <algorithm>

#include "foundation/events/EventBusManager.h"
#include "foundation/records/Codes.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/engine/Stage.h"
#include "shell/dialogs/BlockingScreen.h"
#include "shell/dialogs/Notification2.h"
#include "shell/ports/Adverts.h"
#include "shell/screens/ScreenCatalog.h"
#include "shell/screens/TransitionManager.h"

namespace solvary {
namespace {

constexpr float settleSeconds = 0.3f;
constexpr float toastSeconds = 0.6f;

// Needs no null check, because `findOrMake` makes screens only for types that have a catalog
// entry.
const ScreenFlags& flagsOf(const Screen& screen) {
    return *ScreenCatalog::instance().entry(screen.type());
}

bool leavesRoomForBanner(const std::vector<Screen*>& stack) {
    return stack.empty() || !flagsOf(*stack.back()).isBannerAdOff;
}

const Screen* screenWithKeyboard() {
    const Node* focus = stage().input().keyboardFocus();
    return focus ? focus->findAncestor<Screen>() : nullptr;
}

bool isPastSplash() {
    return stage().sceneIndex() > 0;
}

}  // namespace

void ScreensManager::onCreate() {
    fillParent();
    // The block outlasts a restart: `showGameBlockScreen` stores the flag, and each new manager
    // reads it here.
    if (prefs().getInt(blockingKey, Status::NO) > 0) showGameBlockScreen();
}

void ScreensManager::onEnable() {
    EventBusManager::subscribe(EvtType::OnBannerLoaded, *this, &ScreensManager::onBannerLoadedEvent);
}

void ScreensManager::onDisable() {
    EventBusManager::unSubscribe(EvtType::OnBannerLoaded, *this, &ScreensManager::onBannerLoadedEvent);
}

void ScreensManager::start() {
    if (isPastSplash()) updateAds(true);
}

void ScreensManager::onBannerLoadedEvent() {
    // While screens are open the topmost one decides about the banner, so a late load must not
    // show it over a screen that has it off.
    if (isPastSplash() && screenStack.empty()) updateAds(true);
}

bool ScreensManager::isOpen(ScreenType type) const {
    return std::any_of(screenStack.begin(), screenStack.end(), [&](const Screen* s) { return s->type() == type; });
}

Screen* ScreensManager::findOrMake(ScreenType type) {
    if (const auto known = registry.find(type); known != registry.end()) return known->second;
    const PrefabClass* entry = ScreenCatalog::instance().entry(type);
    if (!entry) {
        log::error("No screen is registered for {}", nameOf(type));
        return nullptr;
    }
    auto made = entry->make();
    Screen* screen = made.get();
    // Set before the screen is used, since its flags, `isOpen` and `close` all go by the type.
    screen->type_ = type;
    screen->setName(std::string(nameOf(type)));
    screen->setConfined(true);
    screen->fillParent();
    TransitionManager::setOffScreenPos(*screen);
    adopt(std::move(made));
    return registry[type] = screen;
}

void ScreensManager::pushScreen(ScreenType type, const std::any& data) {
    // A type can be on the stack only once; a second push is dropped along with its record.
    if (isScreenLocked || blockingObj || isOpen(type)) return;
    // Enter would otherwise still submit the text field of a covered screen.
    if (screenWithKeyboard()) stage().input().setKeyboardFocus(nullptr);
    Screen* screen = findOrMake(type);
    if (!screen) return;
    IScreen* contract = getInterface<IScreen>(*screen);
    if (!contract) return log::error("No interface for screen: {}", nameOf(type));

    // Goes on the stack before `Init` runs, so a screen that looks at `isOpen` or closes itself
    // while opening is already found there.
    screenStack.push_back(screen);
    screen->bringToFront();
    screen->setTouchable(true);

    // Placing waits for the end of the movement, because it puts covered screens out of sight and
    // they should stay visible until then.
    const Action settle = [this] { updateScreensPosition(); };
    if (const ScreenFlags& flags = flagsOf(*screen); flags.animationOff) {
        TransitionManager::setOffScreenPos(*screen);
        tween::after(*this, settleSeconds, settle);
    } else if (flags.isSmallScreen) {
        TransitionManager::pushInDialog(*screen, settle);
    } else {
        TransitionManager::pushIn(*screen, settle);
    }
    contract->Init(data);
}

void ScreensManager::popScreen(ScreenType type) {
    const auto known = registry.find(type);
    if (isScreenLocked || known == registry.end()) return;
    Screen* screen = known->second;
    IScreen* contract = getInterface<IScreen>(*screen);
    if (!contract) return log::error("No interface for screen: {}", nameOf(type));
    const ScreenFlags& flags = flagsOf(*screen);

    std::erase(screenStack, screen);
    // A screen that is sliding out must not be pressed again, nor typed into.
    screen->setTouchable(false);
    if (screenWithKeyboard() == screen) stage().input().setKeyboardFocus(nullptr);

    // Runs after the erase, so the screens beneath are back in place, and the banner suits the new
    // top, before this one moves away.
    updateScreensPosition();
    if (flags.animationOff || flags.isSmallScreen)
        TransitionManager::setOffScreenPos(*screen);
    else
        TransitionManager::popOut(*screen);
    contract->CleanUp();
    if (flags.destroyIt) destroyScreen(*screen);
}

void ScreensManager::destroyScreen(Screen& screen) {
    // Forgetting the screen at once makes the next push build a new one, even while the old one
    // still waits for its end.
    registry.erase(screen.type());
    // A screen often gets here from its own `close()`, so the object must outlive that call; the
    // delay lets its methods return first.
    tween::after(*this, settleSeconds, [&screen] { screen.destroy(); });
}

void ScreensManager::updateScreensPosition() {
    try {
        placeScreens();
    } catch (const std::exception& failure) {
        log::error("ScreenManager-updateScreensPosition: {}", failure.what());
        // Reloading the scene replaces a stack that may be only partly placed.
        stage().reloadScene();
    }
}

void ScreensManager::placeScreens() {
    updateAds(leavesRoomForBanner(screenStack));
    // Goes from the top down and keeps screens in sight up to and including the first full-sized
    // one. With two dialogs over a full screen all three stay at the origin, and whatever lies
    // below is moved off.
    bool inSight = true;
    for (auto screen = screenStack.rbegin(); screen != screenStack.rend(); ++screen) {
        if (inSight)
            (*screen)->setPosition({});
        else
            TransitionManager::setOffScreenPos(**screen);
        inSight = inSight && flagsOf(**screen).isSmallScreen;
    }
}

void ScreensManager::updateAds(bool show) {
    if (blockingObj) return;
    if (show)
        Adverts::instance().showBanner();
    else
        Adverts::instance().hideBanner();
}

// False tells the caller that the key was not used here. Once a screen is open the key counts as
// used, even if its handler throws.
bool ScreensManager::onBackKey() {
    if (isScreenLocked || blockingObj || screenStack.empty()) return false;
    Screen& top = *screenStack.back();
    try {
        if (IScreen* contract = getInterface<IScreen>(top))
            contract->OnBtnBack();
        else
            log::error("No interface for screen: {}", top.name());
    } catch (const std::exception& exception) {
        Log::instance().dropped(exception);
    }
    return true;
}

void ScreensManager::showGameBlockScreen() {
    // The flag is stored even when the blocking screen is already up; only the screen itself is
    // not added twice.
    prefs().setInt(blockingKey, Status::YES);
    if (!blockingObj) blockingObj = &add<BlockingScreen>();
}

void ScreensManager::showInGameNoti(const std::string& msg) {
    // A message that arrives while another one is held here is dropped, not queued.
    if (inGameNoti) return;
    auto& toast = add<Notification2>();
    toast.setName("InGameNotification");
    toast.show(msg, toastSeconds);
    inGameNoti = &toast;
}

}  // namespace solvary
