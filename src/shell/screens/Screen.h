#pragma once

#include <any>
#include <utility>

#include "platform/engine/Node.h"
#include "shell/screens/ScreenType.h"

namespace solvary {

namespace kit {
class Dialog;
}

/// What the screen stack asks of a screen.
class IScreen {
public:
    virtual ~IScreen() = default;

    /// At every push, after the entry movement has started.
    virtual void Init(const std::any& data) = 0;
    /// At every pop, after the screen has left the stack.
    virtual void CleanUp() = 0;
    virtual void OnBtnBack() = 0;
};

/// A view as large as the canvas. It is built at its first push in a scene and reused by later ones.
class Screen : public Node, public IScreen {
public:
    ScreenType type() const { return type_; }
    /// Whether it is on the stack.
    bool isOpen() const;

    void onCreate() final { build(); }

protected:
    /// Makes the layout, once.
    virtual void build() = 0;

    /// Pops this screen.
    void close();
    static void playClick();
    /// Looks the season up and dresses the dialog for it.
    static void checkAndSetWinterLayout(kit::Dialog& dialog);
    static void logWrongRecord();

private:
    friend class ScreensManager;

    ScreenType type_{};
};

/// A screen with its data record. Override `build` and `onOpen`, and whatever else differs.
template <class Data>
class ScreenOf : public Screen {
public:
    void Init(const std::any& record) final {
        beforeRecord();
        const Data* given = std::any_cast<Data>(&record);
        if (!given) return logWrongRecord();
        data = *given;
        onOpen();
    }

    void CleanUp() final {
        opening.dropPending();
        if constexpr (requires { data.onPop; }) data.onPop = nullptr;
        onClose();
    }

    /// Clicks, runs the record's `onPop` if it takes no arguments, and closes.
    void OnBtnBack() override {
        playClick();
        if constexpr (requires { data.onPop(); }) raiseOnPop();
        close();
    }

protected:
    /// Shows `data`. The screen is reused, so set everything that an earlier opening may have changed.
    virtual void onOpen() {}
    /// Runs at every push before the record is looked at, also when it is of the wrong type.
    virtual void beforeRecord() {}
    virtual void onClose() {}

    /// Runs the record's `onPop`, at most once for each opening.
    template <class... Args>
    void raiseOnPop(Args&&... args) {
        if (const auto onPop = std::exchange(data.onPop, nullptr)) onPop(std::forward<Args>(args)...);
    }

    /// Runs `onPop`, then closes.
    template <class... Args>
    void finish(Args&&... args) {
        raiseOnPop(std::forward<Args>(args)...);
        close();
    }

    Data data;
    /// Owns the delayed calls, subscriptions and answers that must end when the screen closes.
    Owner opening;
};

}  // namespace solvary
