#pragma once

#include <functional>

#include "platform/engine/Node.h"

namespace solvary {

class Image;
class Label;

/// Covers the game as an interstitial or a rewarded clip would: a little merge plays while the seconds count down.
/// Meanwhile the game stands still and its music is silent, so every tween here is unscaled. Its time runs on the
/// device's clock, which no cancelling of the game's tweens can stop.
class PlaceholderAdvert : public Node {
public:
    static constexpr float seconds = 5;

    struct Options {
        bool isRewarded = false;
        bool isMuted = false;
        Action onTap{};
        /// Runs once, after the advert has gone.
        std::function<void(bool watchedToEnd)> onClosed{};
    };

    explicit PlaceholderAdvert(Options options) : options(std::move(options)) {}
    /// Closes it before its end.
    void closeAdvert() { finish(false); }

    void onCreate() override;
    void update(float) override;
    void onDestroy() override;
    void onClick(const Pointer&) override { options.onTap(); }
    bool onBackKey() override;

private:
    void addTopBar();
    void playMerge(int value);
    void showRemaining(float remaining);
    void finish(bool watchedToEnd);

    Options options;
    Node* blocks = nullptr;
    Image* ring = nullptr;
    Label* countdown = nullptr;
    float remaining = seconds;
};

}  // namespace solvary
