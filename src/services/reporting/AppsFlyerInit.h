#pragma once

#include <string_view>

#include "platform/Singleton.h"
#include "platform/services/AttributionService.h"

namespace solvary {

/// Starts the attribution service and keeps in the profile where the install came from.
class AppsFlyerInit final : public Singleton<AppsFlyerInit>, public ConversionListener {
public:
    void init();

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    void storeSource(std::string_view occasion, const std::string& payload);
};

}  // namespace solvary
