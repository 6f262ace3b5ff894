// island_gen: writes the island layout the GamePlay scene is built from.
//   island_gen --seed 1 --out assets/island.json

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "scenes/layout/layout_reader.h"
#include "scenes/layout/layout_writer.h"
#include "tools/island/island_generator.h"

int main(int argc, char** argv) {
    CLI::App app{"Generates the island layout (terrain, sea, objects, mission sites)"};
    std::uint64_t seed = 1;
    std::filesystem::path out = "assets/island.json";
    app.add_option("--seed", seed, "Seed of the layout; the same seed gives the same file")->capture_default_str();
    app.add_option("--out", out, "File to write")->capture_default_str();
    // The macro returns from main by itself on --help or a bad option, so nothing is generated or
    // written then.
    CLI11_PARSE(app, argc, argv);

    const dw::IslandLayout layout = dw::island::generateIsland(seed);
    const nlohmann::json json = dw::saveIslandLayout(layout);

    // Refuse to write a file the game would refuse to read.
    const auto check = dw::loadIslandLayout(json);
    if (!check.ok()) {
        std::cerr << "island_gen: the generated layout does not read back: " << check.error << "\n";
        return 1;
    }
    // A bare file name such as island.json has an empty parent, and then there is no folder to
    // make.
    const auto folder = out.parent_path();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    // Binary mode keeps the closing newline a single byte on every platform. If the folder could
    // not be made, this open fails and the check below reports it.
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << json.dump() << "\n";
    // A failed open or write leaves the stream in a failed state. Flushing first pushes out the
    // buffered bytes, so a full disk shows up here and not after the success message.
    if (!file.flush()) {
        std::cerr << "island_gen: cannot write " << out.string() << "\n";
        return 1;
    }
    // Counts the scattered objects only; those that belong to a mission site are left out.
    std::size_t objects = 0;
    for (const auto& kind : layout.kinds) objects += kind.objects.size();
    std::cout << "island_gen: seed " << seed << ", " << objects << " objects in " << layout.kinds.size() << " kinds, "
              << layout.missions.size() << " mission sites -> " << out.string() << "\n";
    return 0;
}
