/*
 * Decides from dates and intervals alone whether an interstitial may come at a placement, and how
 * long a failed request waits. intervalsFor turns the remote row into seconds, and allows weighs
 * them against the history passed in. No state is kept, so the caller must hold the dates and the
 * last delay itself.
 */
#include "services/adverts/AdPacing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/records/Codes.h"
#include "platform/Text.h"

namespace solvary {

namespace ad_pacing {

// Without a row the record's own defaults hold. A paying player whose tag4 is "60" gets 100
// seconds between breaks; with "0" there are still none.
InterstitialIntervals intervalsFor(const std::optional<FeaturesConfig>& row, bool isPayingPlayer) {
    constexpr int payingPlayersExtraBreakGap = 40;
    InterstitialIntervals intervals;
    if (row) {
        intervals.adIntvlPlayTime = intervals.adIntvNewBlockOpen = text::toInt(row->tag1).value_or(0);
        intervals.adAfterInstallSec = text::toInt(row->tag2).value_or(0);
        intervals.adAfterBGSec = text::toInt(row->tag3).value_or(0);
        intervals.adBreakIntvl = text::toInt(row->tag4).value_or(0);
    }
    // Breaks that are switched off stay off: paying must never bring more adverts.
    if (isPayingPlayer && intervals.adBreakIntvl > 0) intervals.adBreakIntvl += payingPlayersExtraBreakGap;
    return intervals;
}

// The wait after installation comes before every placement's rule and includes its limit: with
// 600, 600.4 seconds round to 600 and are refused, while 600.6 become 601 and go on.
bool allows(std::string_view placement, const InterstitialIntervals& intervals, const History& history, DateTime now) {
    if (roundedSeconds(now - history.installed) <= intervals.adAfterInstallSec) return false;

    const auto passed = [now](DateTime since, int seconds) { return now > since + TimeSpan::seconds(seconds); };
    const DateTime last = history.lastInterstitial;
    if (placement == AdPlacements::OnAdBreak) return intervals.adBreakIntvl > 0 && passed(last, intervals.adBreakIntvl);
    if (placement == AdPlacements::ReturnFromBG) return passed(history.wentToBackground, intervals.adAfterBGSec);
    if (placement == AdPlacements::OnGameOver) return passed(last, intervals.adIntvlPlayTime);
    if (placement == AdPlacements::NewBlockOpen) return passed(last, intervals.adIntvNewBlockOpen);
    if (placement == AdPlacements::HomeScreen) return passed(last, intervals.adIntvlHomePauseScreen);
    return false;
}

double roundedSeconds(TimeSpan span) {
    return std::nearbyint(span.totalSeconds());
}

// Takes the first step above the given delay: 4 gives 10, while 80 has none above it and stays 80.
int nextRetryDelay(int delay) {
    constexpr std::array ladder{firstRetryDelay, 4, 10, 20, 40, 80};
    const auto next = std::ranges::upper_bound(ladder, delay);
    return next == ladder.end() ? delay : *next;
}

}  // namespace ad_pacing

}  // namespace solvary
