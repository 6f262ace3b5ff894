// island_map: draws the HUD's map of the island from its layout, as Map/Island.png under the
// folder given:   island_map <repo>/assets/sprites [island.json]
// North (+z) is up and east (+x) to the right, the way the HUD places its marks on it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "scenes/layout/layout_reader.h"

namespace {

constexpr int kSize = 256;

glm::vec3 rgb(int r, int g, int b) { return glm::vec3(r, g, b) / 255.0f; }

// The colours the world itself shows: sand along the water, grass, rock on the steep slopes; the
// sea darker as it deepens.
glm::vec3 ground(const dw::IslandLayout& island, float height, float slope) {
    const float depth = island.seaLevel - height;
    if (depth > 0.0f) return glm::mix(rgb(86, 168, 200), rgb(26, 74, 124), std::clamp(depth / 4.0f, 0.0f, 1.0f));
    const float above = height - island.seaLevel;
    const glm::vec3 sand = rgb(226, 206, 150);
    if (above < 0.7f) return sand;
    const glm::vec3 grass = glm::mix(rgb(104, 170, 76), rgb(64, 128, 54), std::clamp(above / 20.0f, 0.0f, 1.0f));
    const glm::vec3 green = glm::mix(sand, grass, std::clamp((above - 0.7f) / 0.5f, 0.0f, 1.0f));
    return glm::mix(green, rgb(140, 134, 122), std::clamp((slope - 0.45f) * 3.0f, 0.0f, 1.0f));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: island_map <output folder> [island.json]\n");
        return 2;
    }
    const std::filesystem::path source = argc == 3 ? std::filesystem::path(argv[2]) : std::filesystem::path(DRIFTWOOD_ISLAND_FILE);
    const dw::IslandLayoutLoad load = dw::loadIslandLayoutFile(source);
    if (!load.ok()) {
        std::fprintf(stderr, "island_map: %s: %s\n", source.c_str(), load.error.c_str());
        return 1;
    }
    const dw::IslandLayout& island = *load.layout;
    const dw::HeightField& terrain = island.terrain;
    const float metresPerPixel = terrain.size() / kSize;
    const auto heightAt = [&](int px, int py) {
        const float x = terrain.originX() + (static_cast<float>(px) + 0.5f) * metresPerPixel;
        const float z = terrain.originZ() + terrain.size() - (static_cast<float>(py) + 0.5f) * metresPerPixel;
        return island.heightAt(x, z);
    };
    // Light from the north-west, low enough to show the hills.
    const glm::vec3 light = glm::normalize(glm::vec3(-1.0f, 1.6f, 1.0f));
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize * kSize * 4));
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            const float h = heightAt(px, py);
            const float east = heightAt(std::min(px + 1, kSize - 1), py) - heightAt(std::max(px - 1, 0), py);
            const float north = heightAt(px, std::max(py - 1, 0)) - heightAt(px, std::min(py + 1, kSize - 1));
            const float slope = std::sqrt(east * east + north * north) / (2.0f * metresPerPixel);
            glm::vec3 colour = ground(island, h, slope);
            if (h >= island.seaLevel) {
                const glm::vec3 normal = glm::normalize(glm::vec3(-east, 2.0f * metresPerPixel, -north));
                colour *= 0.7f + 0.45f * std::max(0.0f, glm::dot(normal, light));
                // The shore line, drawn dark where land meets water.
                bool shore = false;
                for (int d = 0; d < 4 && !shore; ++d) {
                    const int nx = std::clamp(px + (d == 0) - (d == 1), 0, kSize - 1);
                    const int ny = std::clamp(py + (d == 2) - (d == 3), 0, kSize - 1);
                    shore = heightAt(nx, ny) < island.seaLevel;
                }
                if (shore) colour = rgb(120, 96, 60);
            }
            const std::size_t at = static_cast<std::size_t>((py * kSize + px) * 4);
            for (int c = 0; c < 3; ++c) {
                pixels[at + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::lround(std::clamp(colour[c], 0.0f, 1.0f) * 255.0f));
            }
            pixels[at + 3] = 255;
        }
    }
    const std::filesystem::path out = std::filesystem::path(argv[1]) / "Map" / "Island.png";
    std::error_code ignored;
    std::filesystem::create_directories(out.parent_path(), ignored);
    if (!stbi_write_png(out.c_str(), kSize, kSize, 4, pixels.data(), kSize * 4)) {
        std::fprintf(stderr, "island_map: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
