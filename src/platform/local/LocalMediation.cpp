/*
 * Simulates an advert service by posting the events that its listeners expect. Full-screen adverts
 * go from `load` through `show` to `play`, and each load is used up by one show. The banner runs
 * on a timer of its own, which refreshes it and decides when it earns. `outcomes` and the
 * connection steer what fails.
 */
#include "platform/local/LocalMediation.h"

#include <fmt/format.h>

#include "platform/engine/Stage.h"
#include "platform/local/Later.h"
#include "platform/local/PlaceholderAdvert.h"
#include "platform/local/PlaceholderBanner.h"
#include "platform/local/PlaceholderLook.h"
#include "platform/local/Sheet.h"

namespace solvary {
namespace {

constexpr float bannerRefreshSeconds = 30;
constexpr float skipAfterSeconds = 2;

struct FormatTraits {
    const char* name;
    double revenue;
};

FormatTraits traitsOf(AdFormat format) {
    if (format == AdFormat::Banner) return {"BANNER", 0.0001};
    if (format == AdFormat::Interstitial) return {"INTER", 0.005};
    return {"REWARDED", 0.01};
}

}  // namespace

void LocalMediation::start(const Options&, std::function<void()> onStarted) {
    later(*this, [this, onStarted] {
        // Set before the callback, which may already ask `isInitialized` or `consentGeography`.
        started = true;
        onStarted();
    });
}

bool LocalMediation::isTablet() const {
    return device().info().tablet;
}

void LocalMediation::addListener(AdFormat format, Listener listener) {
    listeners.emplace_back(format, std::move(listener));
}

void LocalMediation::setExtraParameter(const std::string&, const std::string& key, const std::string& value) {
    // The advert unit is ignored, so a key has one value for all units and the last one set wins.
    extraParameters[key] = value;
}

bool LocalMediation::canFill(AdFormat format) const {
    return outcomes.at(format) != Outcome::NoFill && !isOffline();
}

void LocalMediation::raise(AdFormat format, const std::string& adUnit, AdEvent event) {
    const AdInfo info{adUnit, traitsOf(format).name, networkName, "merge", traitsOf(format).revenue};
    // The info is fixed now, but the listeners are looked up on delivery, so one added in between
    // is told as well.
    later(*this, [this, format, event, info] {
        // A copy, because a listener may add another.
        for (const auto& [wanted, listener] : std::vector(listeners)) {
            if (wanted == format) listener(event, info);
        }
    });
}

void LocalMediation::load(AdFormat format, const std::string& adUnit) {
    if (!canFill(format)) return raise(format, adUnit, AdEvent::LoadFailed);
    // Posted back to back, so that the advert is never ready before its listeners know of it.
    later(*this, [this, format, adUnit] { loaded.emplace(format, adUnit); });
    raise(format, adUnit, AdEvent::Loaded);
}

bool LocalMediation::isReady(AdFormat format, const std::string& adUnit) const {
    // Unlike `canFill`, this ignores the connection: an advert that has been loaded can still be
    // shown offline.
    return outcomes.at(format) != Outcome::NoFill && loaded.contains({format, adUnit});
}

void LocalMediation::show(AdFormat format, const std::string& adUnit) {
    // Taken out at once and not after the delay, so `isReady` turns false immediately and a second
    // `show` cannot use the same load.
    const bool wasLoaded = loaded.erase({format, adUnit}) > 0;
    later(*this, startDelay, [this, format, adUnit, wasLoaded] {
        // An advert that is still on screen makes this one fail, and its load is spent all the
        // same.
        if (!wasLoaded || advert || outcomes.at(format) == Outcome::Fails) {
            raise(format, adUnit, AdEvent::DisplayFailed);
        } else {
            play(format, adUnit);
        }
    });
}

void LocalMediation::play(AdFormat format, const std::string& adUnit) {
    const bool isRewarded = format == AdFormat::Rewarded;
    stage().input().cancelPointer();
    auto& shown = stage().overlay().add<PlaceholderAdvert>(PlaceholderAdvert::Options{
        .isRewarded = isRewarded,
        .isMuted = isMuted,
        .onTap = guarded([=, this] { raise(format, adUnit, AdEvent::Clicked); }),
        .onClosed = guarded([=, this](bool watchedToEnd) {
            // Raised ahead of Hidden, so listeners know of the reward by the time they hear that
            // the advert has gone.
            if (isRewarded && watchedToEnd) raise(format, adUnit, AdEvent::Rewarded);
            raise(format, adUnit, AdEvent::Hidden);
        }),
    });
    advert = shown;
    // Tied to the advert and not to this object, because the callback holds a reference to it.
    // Closing after 2 of its 5 seconds counts as not watched, so a rewarded advert then raises
    // Hidden without Rewarded.
    if (outcomes.at(format) == Outcome::Skipped) later(shown, skipAfterSeconds, [&shown] { shown.closeAdvert(); });
    raise(format, adUnit, AdEvent::Displayed);
    raise(format, adUnit, AdEvent::RevenuePaid);
}

void LocalMediation::createBanner(const std::string& adUnit) {
    bannerUnit = adUnit;
    // Drops the cycle of an earlier call; otherwise two would run side by side and refresh twice
    // as often.
    bannerTimer.dropPending();
    later(bannerTimer, [this] { refreshBanner(); });
}

void LocalMediation::refreshBanner() {
    // Armed before the early returns below, so a skipped or failed refresh does not end the cycle.
    later(bannerTimer, bannerRefreshSeconds, [this] { refreshBanner(); });
    // Only an existing banner can be skipped. While there is none, each round tries to load one,
    // even if it is hidden or auto-refresh is off.
    if (banner && !(bannerWanted && bannerRefreshes)) return;
    if (!canFill(AdFormat::Banner)) return raise(AdFormat::Banner, bannerUnit, AdEvent::LoadFailed);

    if (!banner) {
        // Read only when the banner is created, so the parameter has to be set before the first
        // successful refresh.
        const bool isAdaptive = extraParameters["adaptive_banner"] == "true";
        banner = stage().overlay().add<PlaceholderBanner>(isAdaptive, guarded([this] { expandBanner(); }));
    }
    // Has to precede `updateBanner`, which pays for the new advert at once if the banner is
    // visible.
    bannerUnpaid = true;
    raise(AdFormat::Banner, bannerUnit, AdEvent::Loaded);
    updateBanner();
}

void LocalMediation::updateBanner() {
    if (!banner) return;
    banner->setActive(bannerWanted);
    // The flag is cleared only while the banner is wanted. An advert loaded while hidden therefore
    // pays when first shown, and hiding and showing it again pays nothing more.
    if (bannerWanted && std::exchange(bannerUnpaid, false)) raise(AdFormat::Banner, bannerUnit, AdEvent::RevenuePaid);
}

void LocalMediation::expandBanner() {
    raise(AdFormat::Banner, bannerUnit, AdEvent::Clicked);
    raise(AdFormat::Banner, bannerUnit, AdEvent::Expanded);
    const auto collapse =
        guarded([this](const std::string&) { raise(AdFormat::Banner, bannerUnit, AdEvent::Collapsed); });
    Sheet::open({
        .icon = "ui/app_icon",
        .title = "Only a placeholder",
        .message = "A real banner would lead to its advertiser.",
        .choices = {{"sheetClose", "Close", collapse}},
    });
}

void LocalMediation::destroyBanner() {
    // A refresh left pending could bring up a new banner after this one is gone.
    bannerTimer.dropPending();
    if (banner) banner->destroy();
}

void LocalMediation::setBannerVisible(bool visible) {
    bannerWanted = visible;
    updateBanner();
}

void LocalMediation::showConsentFlow(std::function<void()> onFinished) {
    // The outer lambda is used only within this call and may capture by reference. The inner one
    // runs when the player answers, so it keeps copies.
    const auto answer = [&](bool consents) {
        return guarded([this, onFinished, consents](const std::string&) {
            // Stored first, so that `onFinished` can rely on the answer.
            hasUserConsent = consents;
            onFinished();
        });
    };
    Sheet::open({.icon = "icons/shield",
                 .iconTint = placeholder::accent,
                 .title = "Personalised adverts?",
                 .message = "On a phone, the advert service would ask you here.",
                 .choices = {{"sheetDeny", "Don't allow", answer(false)}, {"sheetAllow", "Allow", answer(true)}}});
}

void LocalMediation::showDebugger() {
    std::string status = fmt::format("Network: {}\nAudio: {}\nBanner: {}", networkName, isMuted ? "muted" : "on",
                                     banner ? "loaded" : "none");
    for (const auto& [format, adUnit] : loaded) status += fmt::format("\n{}: {}", traitsOf(format).name, adUnit);
    Sheet::open({.icon = "icons/video_badge",
                 .title = "Mediation debugger",
                 .message = status,
                 .choices = {{"sheetClose", "Close", {}}}});
}

}  // namespace solvary
