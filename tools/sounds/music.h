#pragma once

#include <vector>

namespace sounds {

// The two gameplay loops. Their length is a whole number of bars and every note's tail wraps to the
// start, so the audio source can loop them without a seam.
std::vector<float> gameplayTrackOne();
std::vector<float> gameplayTrackTwo();

}  // namespace sounds
