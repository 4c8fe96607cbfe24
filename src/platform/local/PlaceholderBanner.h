#pragma once

#include "platform/engine/Node.h"

namespace solvary {

/// The strip at the very bottom that stands in for a banner advert.
class PlaceholderBanner : public Node {
public:
    static constexpr float height = 144;

    /// An adaptive banner takes the whole width; the other kind keeps the proportions of a phone's slot.
    PlaceholderBanner(bool isAdaptive, Action onTap);
    void onCreate() override;
    void onClick(const Pointer&) override { onTap(); }

private:
    bool isAdaptive;
    Action onTap;
};

}  // namespace solvary
