#pragma once

#include "platform/Singleton.h"
#include "platform/engine/Sprite.h"

namespace solvary {

/// The pictures of the game's look.
class ThemeManager : public Singleton<ThemeManager> {
public:
    ThemeManager();

    static Sprite getBGSprite() { return instance().BlueThemeBGSprite; }
    static Sprite getTileBGSprite() { return "board/tile"; }
    /// The face of a block, in the look that the player has.
    static Sprite getBlockBGSprite(int exp);
    /// A white block, to be tinted.
    static Sprite defaultBlockSprite() { return "board/hex"; }

private:
    Sprite BlueThemeBGSprite;
};

}  // namespace solvary
