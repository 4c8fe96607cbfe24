#pragma once

#include <array>

#include "services/adverts/AdPacing.h"
#include "services/adverts/AdSlot.h"

namespace solvary {

/// The price floors of the waterfall, in the order in which they are tried.
enum class AdUnitTypes { High, Med, Main };

/// Keeps one interstitial loaded: from the main unit or, with `Globals::isIntBidFloorActive`, from a waterfall.
class InterstitialSlot final : public AdSlot {
public:
    explicit InterstitialSlot(AdListener& listener) : AdSlot(AdFormat::Interstitial, listener) {}

    /// By `AdUnitTypes`. A floor without a unit of its own uses the main one.
    static std::array<std::string, 3> INTAdUnits();
    static std::string adUnit(AdUnitTypes tier);
    std::string getCurrentINTAdUnit() const;

    void InitializeInterstitial();
    /// With the waterfall, also moves to the highest floor that has an advert.
    bool isInterstitialLoaded();
    void showInterstitial(const std::string& placement);

private:
    void LoadInterstitial();
    void loadAfter(int seconds);
    void requestInterstitial();
    void onAdEvent(AdEvent event, const AdInfo& adInfo) override;
    void onLoadFailed();
    void setIntRquestDelayValue() { intRequestDelay = ad_pacing::nextRetryDelay(intRequestDelay); }
    void updateIntAdUnitStatus();
    void updateIntAdUnitCount() const;
    void logState(const std::string& what, const std::string& unit) const;

    AdUnitTypes currentINTAdUnitType = AdUnitTypes::High;
    int intRequestDelay = ad_pacing::firstRetryDelay;
    std::string intPlacement;
};

}  // namespace solvary
