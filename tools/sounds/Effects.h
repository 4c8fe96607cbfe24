#pragma once

#include <map>
#include <string>

#include "Track.h"

namespace solvary::sounds {

/// Every sound effect, by the name under which SoundController plays it.
std::map<std::string, Track> composeEffects();

}  // namespace solvary::sounds
