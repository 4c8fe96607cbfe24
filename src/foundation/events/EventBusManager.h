#pragma once

#include <cstring>
#include <string>
#include <typeinfo>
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
    /// The listener is called until its owner is gone.
    static void subscribe(EvtType eventType, const Owner& owner, Action listener);
    /// A listener bound to one method of one object, until an equal one is removed or the object is gone.
    /// Subscribed twice, it is called twice.
    template <class T>
    static void subscribe(EvtType eventType, T& object, void (T::*method)()) {
        add(eventType, object, keyOf(object, method), [&object, method] { (object.*method)(); });
    }
    /// Removes every entry of that method of that object, and no other listener of the object.
    template <class T>
    static void unSubscribe(EvtType eventType, T& object, void (T::*method)()) {
        remove(eventType, keyOf(object, method));
    }
    /// Calls, oldest first, the listeners that were subscribed when it began.
    static void publishEvent(EvtType eventType);

private:
    /// Names the object and the method; empty for a listener that nobody can remove.
    struct Key {
        const void* object = nullptr;
        /// The type's name and the bytes of the member pointer.
        std::string method;
        bool operator==(const Key&) const = default;
    };

    struct Subscription {
        EvtType eventType;
        Lifetime owner;
        Key key;
        Action listener;
    };

    template <class T>
    static Key keyOf(const T& object, void (T::*method)()) {
        std::string bytes(sizeof method, '\0');
        std::memcpy(bytes.data(), &method, sizeof method);
        return {&object, typeid(T).name() + bytes};
    }

    /// The bus in use, or none, which is logged.
    static EventBusManager* bus();
    static void add(EvtType eventType, const Owner& owner, Key key, Action listener);
    static void remove(EvtType eventType, const Key& key);

    std::vector<Subscription> eventDictionary;
};

}  // namespace solvary
