#pragma once

#include "Track.h"

namespace solvary::sounds {

/// The background music: a slow tune over broken chords, which repeats without a seam.
Track composeMusic();

}  // namespace solvary::sounds
