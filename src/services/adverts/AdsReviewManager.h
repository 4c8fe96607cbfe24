#pragma once

#include <string>

#include "foundation/records/Field.h"
#include "platform/Owner.h"
#include "platform/Singleton.h"
#include "platform/services/AdMediation.h"

namespace solvary {

struct AdReviewDef {
    std::string adUnitIdentifier{};
    std::string adFormat{};
    std::string networkName{};
    std::string creativeIdentifier{};

    Fields fields() {
        return {FIELD(adUnitIdentifier), FIELD(adFormat), FIELD(networkName), FIELD(creativeIdentifier)};
    }
};

/// Notes which advert is on screen, so that one which fails or takes the process down with it can be reported.
class AdsReviewManager : public Singleton<AdsReviewManager>, private Owner {
public:
    void onINTLoaded(const AdInfo& adInfo);
    void onRVLoadded(const AdInfo& adInfo);
    void onAdShown(bool isRV);
    /// The note outlives the advert by a minute, since a crash soon afterwards may still be its doing.
    void onAdClose();
    /// Reports the noted advert, if there is one, and forgets it.
    void checkAndReportLastAd(const std::string& status);

private:
    void saveAdData(const AdReviewDef& advert);
    void clearLastAdData();

    AdReviewDef adInfoINT;
    AdReviewDef adInfoRV;
};

}  // namespace solvary
