#pragma once

namespace solvary {

/// How far apart interstitials are kept, in seconds.
struct InterstitialIntervals {
    int adIntvlPlayTime = 120;
    int adAfterInstallSec = 120;
    int adAfterBGSec = 180;
    int adBreakIntvl = 340;
    int adIntvNewBlockOpen = 120;
    int adIntvlHomePauseScreen = 120;
};

}  // namespace solvary
