#pragma once

#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "platform/engine/Stage.h"

namespace solvary {

/// How far a scene moves its top row down to clear a banner at the top; 0 when there is none.
inline float topBannerShift() {
    if (!globals().isTopBanner || globals().userProfile.isAddFree != Status::NO) return 0;
    return stage().aspectRatio() >= 1.9f ? 165 : 150;
}

}  // namespace solvary
