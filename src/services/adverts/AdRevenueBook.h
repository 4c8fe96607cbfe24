#pragma once

#include <string>

#include "platform/Owner.h"
#include "platform/services/AdMediation.h"

namespace solvary {

/// Reports every paid impression and adds it to what the player has earned the game.
class AdRevenueBook : private Owner {
public:
    void InitializeRevPaidEvents();

    /// The decimal sum, to six places. A total that is no number counts as 0.
    static std::string add(const std::string& total, double revenue);

private:
    static void OnAdRevenuePaidEvent(const AdInfo& adInfo);
    /// Banners pay too often, and too little, to be worth a profile write each.
    static void OnAdRevenuePaidEvent_Banner(const AdInfo& adInfo) { book(adInfo); }
    static void book(const AdInfo& adInfo);
};

}  // namespace solvary
