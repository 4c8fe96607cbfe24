#pragma once

#include "platform/Owner.h"
#include "platform/local/ReportJournal.h"
#include "platform/services/AttributionService.h"

namespace solvary {

class LocalAttribution : public AttributionService, private Owner {
public:
    void start(const Options& options, ConversionListener& listener) override;
    void sendEvent(const std::string& name, const AttributionValues& values) override;
    void logAdRevenue(const AdRevenue& revenue) override;
    std::string installId() const override;

    ReportJournal journal{"attribution"};
    /// Where the install is said to come from; empty to make the look-up fail.
    std::string conversionData = R"({"af_status": "Organic"})";
};

}  // namespace solvary
