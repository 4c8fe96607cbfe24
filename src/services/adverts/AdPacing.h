#pragma once

#include <optional>
#include <string_view>

#include "foundation/records/FeaturesConfig.h"
#include "foundation/records/InterstitialIntervals.h"
#include "platform/DateTime.h"

namespace solvary {

/// When an interstitial may interrupt the player, and how long a failed request waits.
namespace ad_pacing {

struct History {
    DateTime installed;
    DateTime lastInterstitial;
    DateTime wentToBackground;
};

/// The defaults, or those of the remote row, in which a tag that is no number means 0.
InterstitialIntervals intervalsFor(const std::optional<FeaturesConfig>& row, bool isPayingPlayer);

/// Placements without a rule are always refused.
bool allows(std::string_view placement, const InterstitialIntervals& intervals, const History& history, DateTime now);

/// To the nearest second, halves to the even one.
double roundedSeconds(TimeSpan span);

/// Seconds between requests: 1, 4, 10, 20, 40, and 80 from then on.
inline constexpr int firstRetryDelay = 1;
int nextRetryDelay(int delay);

}  // namespace ad_pacing

}  // namespace solvary
