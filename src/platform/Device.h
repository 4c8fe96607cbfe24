#pragma once

#include <cstddef>
#include <string>

#include "platform/BuildVersion.h"
#include "platform/Singleton.h"

namespace solvary {

enum class Reachability { None, CarrierData, LocalNetwork };
enum class OsKind { Android, Ios };
enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// What the device says of itself: a current Android phone, unless a test describes another.
struct DeviceInfo {
    OsKind os = OsKind::Android;
    std::string operatingSystem = "Android OS 14 / API-34";
    int apiLevel = 34;
    std::string model = "Solvary Desktop";
    std::string uniqueId;
    std::string language = "English";
    /// The two-letter country of the system's locale; empty when it names none.
    std::string localeCountry;
    int memoryMb = 8192;
    bool tablet = false;
    std::string appVersion = std::string(buildVersion());

    bool isIPad() const { return model.find("iPad") != std::string::npos; }
};

struct ShareRequest {
    std::string title;
    std::string subject;
    std::string text;
    /// The attached file; empty for plain text.
    std::string path;
};

/// The device and its operating system.
class Device : public Singleton<Device> {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;
    virtual Reachability reachability() const = 0;
    virtual std::size_t heapBytes() const = 0;

    /// Opens a web or mailto link; an empty one is never opened.
    virtual void openUrl(const std::string& url) = 0;
    virtual void share(const ShareRequest& request) = 0;
    virtual void setClipboard(const std::string& text) = 0;
    virtual std::string clipboard() const = 0;
    virtual void vibrate(HapticKind kind) = 0;
    /// Quits after this frame, as on closing the window.
    virtual void quit() = 0;
};

inline Device& device() {
    return Device::instance();
}

}  // namespace solvary
