#pragma once
// The game as the benchmarks run it: the real scenes, store, services and ad controller of a
// `driftwood` session, on a throw-away data folder, with the island topped up to a chosen number
// of harvestable things and animals so that the cost can be read against the scene's size.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/world.h"

namespace dw {
class PlatformServices;
class PreferenceStore;
}

namespace bench {

struct GameSetup {
    std::string scene = "GamePlay";  // or "MainMenu"
    int mission = 6;
    // Totals on the island after the top-up (trees are added near the player for the rest); a
    // number below what the island holds already adds nothing.
    int harvestables = 300;
    int creatures = 30;
    // Headless frames run before the benchmark takes over: first contacts, animals under way.
    int settleFrames = 120;
};

class BenchGame {
public:
    explicit BenchGame(const GameSetup& setup);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    dw::World& world() { return *m_world; }
    int harvestables() const { return m_harvestables; }
    int creatures() const { return m_creatures; }
    // Every component of the loaded scenes, hidden ones included.
    std::size_t componentCount() const;

private:
    void topUp(const GameSetup& setup);

    std::filesystem::path m_dataDir;
    // The store outlives the world (declared first), so the scene's last writes land in it.
    std::unique_ptr<dw::PreferenceStore> m_store;
    std::unique_ptr<dw::World> m_world;
    std::unique_ptr<dw::PlatformServices> m_services;
    int m_harvestables = 0;
    int m_creatures = 0;
};

} // namespace bench
