#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Singleton.h"

namespace solvary {

enum class AdFormat { Banner, Interstitial, Rewarded };

enum class AdEvent {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Expanded,   ///< banners only
    Collapsed,  ///< banners only
    Rewarded,   ///< rewarded videos only, before `Hidden`
    Hidden,
    RevenuePaid,
};

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string creativeIdentifier;
    double revenue = 0;  ///< US dollars
};

enum class ConsentGeography { Unknown = 0, Gdpr = 1, Other = 2 };

/// Auctions the game's advert slots among the networks and shows the winners above the game.
/// Every event arrives on the main thread, in a later frame than the call that caused it.
class AdMediation : public Singleton<AdMediation> {
public:
    using Listener = std::function<void(AdEvent, const AdInfo&)>;

    struct Options {
        std::string key;
        std::string userId;
        std::vector<std::string> adUnits;
    };

    virtual ~AdMediation() = default;

    virtual void start(const Options& options, std::function<void()> onStarted) = 0;
    virtual bool isInitialized() const = 0;
    virtual ConsentGeography consentGeography() const = 0;
    virtual bool isTablet() const = 0;

    /// Every listener added for a format hears every event of that format.
    virtual void addListener(AdFormat format, Listener listener) = 0;
    /// An empty `adUnit` addresses the service as a whole.
    virtual void setExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) = 0;

    /// Lets the player review the consent that the service keeps. `onFinished` runs however that ends.
    virtual void showConsentFlow(std::function<void()> onFinished) = 0;
    virtual void setHasUserConsent(bool consents) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;
    virtual void setAgeRestricted(bool restricted) = 0;
    virtual void setMuted(bool muted) = 0;

    // Interstitials and rewarded videos.
    virtual void load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool isReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void show(AdFormat format, const std::string& adUnit) = 0;

    /// The banner stands at the bottom centre on a transparent ground, hidden until it is asked for.
    virtual void createBanner(const std::string& adUnit) = 0;
    virtual void destroyBanner() = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void setBannerAutoRefresh(bool refreshes) = 0;

    virtual void showDebugger() = 0;
};

}  // namespace solvary
