#pragma once

#include <vector>

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

enum class EvtType {
    MusicSettingChange,
    ThemeChange,
    OnNotificationReceived,
    VideoAdLoaded,
    VideoAdExpired,
    OnInputsDisabled,
    OnInputsEnabled,
    OnInterstitialClosed,
    GiftAvailable,
    StopMergeAnim,
    ReturnFromBG,
    OnRvClosed,
    GoesToBGEarly,  ///< An ad break's interstitial has closed.
    OnBannerLoaded,
    NotiAllow = 15,
    NotiDenied,
    NativeRatePop,
};

/// Synchronous notifications, without data, between parts that do not know each other.
class EventBusManager : public Singleton<EventBusManager> {
public:
    /// The listener is called until it is removed or its owner is gone.
    static void subscribe(EvtType eventType, const Owner& owner, Action listener);
    /// Removes all of this owner's listeners for the event.
    static void unSubscribe(EvtType eventType, const Owner& owner);
    /// Calls, oldest first, the listeners that were subscribed when it began.
    static void publishEvent(EvtType eventType);

private:
    struct Subscription {
        EvtType eventType;
        Lifetime owner;
        Action listener;
    };

    std::vector<Subscription> eventDictionary;
};

}  // namespace solvary
