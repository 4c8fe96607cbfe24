#pragma once

#include "platform/Device.h"

namespace solvary {

/// A device that reports links and shares instead of opening them.
class VirtualDevice : public Device {
public:
    explicit VirtualDevice(DeviceInfo description) : description(std::move(description)) {}

    const DeviceInfo& info() const override { return description; }
    Reachability reachability() const override { return network; }
    /// A fixed figure, so that runs repeat.
    std::size_t heapBytes() const override { return 64 << 20; }

    void openUrl(const std::string& url) override;
    void share(const ShareRequest& request) override;
    void setClipboard(const std::string& text) override { copied = text; }
    std::string clipboard() const override { return copied; }
    void vibrate(HapticKind kind) override { lastVibration = kind; }
    void quit() override { quitAsked = true; }

    DeviceInfo description;
    Reachability network = Reachability::LocalNetwork;
    HapticKind lastVibration = HapticKind::None;
    bool quitAsked = false;

private:
    std::string copied;
};

}  // namespace solvary
