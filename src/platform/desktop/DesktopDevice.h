#pragma once

#include <functional>

#include "platform/Device.h"

namespace solvary {

/// The desktop in the role of a phone: links go to the system's opener and shares to the clipboard.
class DesktopDevice : public Device {
public:
    DesktopDevice();

    const DeviceInfo& info() const override { return description; }
    /// The embedded services need no network, so the game is never told that there is none.
    Reachability reachability() const override { return Reachability::LocalNetwork; }
    std::size_t heapBytes() const override;

    void openUrl(const std::string& url) override;
    void share(const ShareRequest& request) override;
    void setClipboard(const std::string& text) override;
    std::string clipboard() const override;
    void vibrate(HapticKind) override {}
    void quit() override;

    /// Tells the player what became of a share, or that a link leads nowhere.
    std::function<void(const std::string&)> showNotice = [](const std::string&) {};

private:
    DeviceInfo description;
};

/// Whether a link may be handed to the system: anything else could start a program or open a file.
bool isWebOrMailLink(std::string_view url);
/// "de_AT.UTF-8" gives "AT", "C" nothing.
std::string countryOfLocale(std::string_view locale);

}  // namespace solvary
