#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/Owner.h"
#include "platform/services/AdMediation.h"

namespace solvary {

class Node;

/// Fills every slot with a placeholder of our own, and raises the events that a real auction would.
class LocalMediation : public AdMediation, private Owner {
public:
    enum class Outcome {
        Plays,    ///< to its end, unless the player closes it
        Skipped,  ///< closes early by itself
        Fails,    ///< loads, but cannot be displayed
        NoFill,   ///< does not load
    };

    void start(const Options& options, std::function<void()> onStarted) override;
    bool isInitialized() const override { return started; }
    ConsentGeography consentGeography() const override { return started ? geography : ConsentGeography::Unknown; }
    bool isTablet() const override;

    void addListener(AdFormat format, Listener listener) override;
    void setExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override;
    void showConsentFlow(std::function<void()> onFinished) override;
    void setHasUserConsent(bool consents) override { hasUserConsent = consents; }
    void setDoNotSell(bool refuses) override { doNotSell = refuses; }
    void setAgeRestricted(bool) override {}
    void setMuted(bool muted) override { isMuted = muted; }

    void load(AdFormat format, const std::string& adUnit) override;
    bool isReady(AdFormat format, const std::string& adUnit) const override;
    void show(AdFormat format, const std::string& adUnit) override;

    void createBanner(const std::string& adUnit) override;
    void destroyBanner() override;
    void setBannerVisible(bool visible) override;
    void setBannerAutoRefresh(bool refreshes) override { bannerRefreshes = refreshes; }

    void showDebugger() override;

    // How it behaves.
    std::map<AdFormat, Outcome> outcomes{{AdFormat::Banner, Outcome::Plays},
                                         {AdFormat::Interstitial, Outcome::Plays},
                                         {AdFormat::Rewarded, Outcome::Plays}};
    ConsentGeography geography = ConsentGeography::Other;
    std::string networkName = "Placeholder";
    /// Seconds from `show` until an advert appears or fails.
    float startDelay = 0;

    // What it was told.
    std::optional<bool> hasUserConsent;
    std::optional<bool> doNotSell;
    bool isMuted = false;

private:
    bool canFill(AdFormat format) const;
    void raise(AdFormat format, const std::string& adUnit, AdEvent event);
    void play(AdFormat format, const std::string& adUnit);
    void refreshBanner();
    void updateBanner();
    void expandBanner();

    bool started = false;
    std::vector<std::pair<AdFormat, Listener>> listeners;
    std::map<std::string, std::string> extraParameters;
    std::set<std::pair<AdFormat, std::string>> loaded;
    Ref<Node> advert;

    std::string bannerUnit;
    Ref<Node> banner;
    Owner bannerTimer;
    bool bannerWanted = false;
    bool bannerRefreshes = true;
    /// The banner's current advert has not been seen, and so not paid for, yet.
    bool bannerUnpaid = false;
};

}  // namespace solvary
