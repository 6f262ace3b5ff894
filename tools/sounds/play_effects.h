#pragma once

#include <vector>

namespace sounds {

// The sounds of play, each a mono one-shot at kSampleRate: tools striking, steps on each ground,
// swimming, animals, the player hurt, and the three moments of success.
std::vector<float> chop();
std::vector<float> stoneHit();
std::vector<float> stepSand();
std::vector<float> stepGrass();
std::vector<float> stepWater();
std::vector<float> swimStroke();
std::vector<float> animalHit();
std::vector<float> animalDeath();
std::vector<float> playerHurt();
std::vector<float> craftDone();
std::vector<float> stationDone();
std::vector<float> missionDone();

}  // namespace sounds
