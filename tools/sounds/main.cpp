// Writes every synthesized clip of the game into the folder given on the command line.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/sounds/effects.h"
#include "tools/sounds/music.h"
#include "tools/sounds/play_effects.h"
#include "tools/sounds/synth.h"
#include "tools/sounds/wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <output folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  // The error_code overload keeps a failure from throwing; a folder that could not be made shows
  // up below as clips that cannot be written.
  std::filesystem::create_directories(folder, ec);
  struct Clip {
    // File name without the extension, which the loop adds.
    const char* name;
    // Held as a function so that a clip is rendered when its turn comes and its samples are freed
    // before the next one.
    std::function<std::vector<float>()> make;
  };
  // Each maker seeds its own noise, so entries can be added or reordered without changing the
  // samples of the others.
  const std::vector<Clip> clips = {
      {"ButtonClick", sounds::buttonClick},   {"Pickup", sounds::pickup},
      {"Eating", sounds::eating},             {"Drinking", sounds::drinking},
      {"SpinTick", sounds::spinTick},         {"Spark", sounds::spark},
      {"GameplayMusic1", sounds::gameplayTrackOne}, {"GameplayMusic2", sounds::gameplayTrackTwo},
      {"BirdAmbience", sounds::birdAmbience}, {"BoatWaves", sounds::boatWaves},
      {"Chop", sounds::chop},                 {"StoneHit", sounds::stoneHit},
      {"StepSand", sounds::stepSand},         {"StepGrass", sounds::stepGrass},
      {"StepWater", sounds::stepWater},       {"SwimStroke", sounds::swimStroke},
      {"AnimalHit", sounds::animalHit},       {"AnimalDeath", sounds::animalDeath},
      {"PlayerHurt", sounds::playerHurt},     {"CraftDone", sounds::craftDone},
      {"StationDone", sounds::stationDone},   {"MissionDone", sounds::missionDone},
  };
  int failures = 0;
  for (const Clip& clip : clips) {
    const std::filesystem::path path = folder / (std::string(clip.name) + ".wav");
    const std::vector<float> samples = clip.make();
    if (!sounds::writeWav(path, samples, sounds::kSampleRate)) {
      // A failed clip is counted and skipped, so one run names every file that could not be
      // written.
      std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
      ++failures;
      continue;
    }
    std::printf("%s  %.2f s\n", path.c_str(), static_cast<double>(samples.size()) / sounds::kSampleRate);
  }
  // Exit status 1 means at least one clip failed, distinct from 2 for wrong arguments.
  return failures == 0 ? 0 : 1;
}
