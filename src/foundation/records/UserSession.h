#pragma once

namespace solvary {

/// Counters of the current run of the application. Never stored.
struct UserSession {
    int playTime = 0;  ///< Seconds, summed at each game over.
    int level = 0;     ///< Games ended.
    int bnrShow = 0;
    int intShow = 0;  ///< Interstitials closed since the last return to the foreground.
    int rvShow = 0;
    int minLvl = 0;  ///< Newest highest block of the game in progress.
    int maxLvl = 0;  ///< New all-time best block, once there is one.
};

}  // namespace solvary
