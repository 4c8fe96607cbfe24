#pragma once

#include "social/pictures/PlayerPicture.h"

namespace solvary {

/// The picture on a card that shows one player's rank.
class UserRankLBComponent : public PlayerPicture {
public:
    void showSocialPicture(const std::string& facebookId) { show(player_pictures::address(facebookId, "")); }
};

}  // namespace solvary
