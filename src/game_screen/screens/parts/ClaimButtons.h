#pragma once

#include "foundation/kit/Kit.h"

namespace solvary {

/// The ways to take a reward: multiplied for a video, with a quiet refusal beneath; or, without a video, plainly.
/// The buttons stand in the dialog's own column.
struct ClaimButtons {
    ClaimButtons() = default;
    ClaimButtons(kit::Dialog& panel, Handler watch, Handler claim);

    void offerVideo(bool offered);
    bool isVideoOffered() const { return videoBtn->isActive(); }

    kit::ExButton* videoBtn = nullptr;
    kit::ExButton* claimBtn = nullptr;
    Button* thanksBtn = nullptr;
};

}  // namespace solvary
