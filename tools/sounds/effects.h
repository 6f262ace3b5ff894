#pragma once

#include <vector>

namespace sounds {

// The one-shots and the ambience loop, each a mono buffer at kSampleRate.
std::vector<float> buttonClick();
std::vector<float> pickup();
std::vector<float> eating();
std::vector<float> drinking();
std::vector<float> spinTick();
std::vector<float> spark();
std::vector<float> birdAmbience();
std::vector<float> boatWaves();

}  // namespace sounds
