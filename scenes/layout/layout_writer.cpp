#include "scenes/layout/layout_writer.h"

#include <algorithm>
#include <cmath>

namespace dw {
namespace {

// A length the reader wants above 0 stays above 0 once rounded: a scale of 3 mm is written as
// 1 cm rather than as 0, which would not read back.
double positiveCentimetres(double value) {
    return std::max(roundToCentimetres(value), 0.01);
}

nlohmann::json point(const glm::vec3& p) {
    return nlohmann::json::array({roundToCentimetres(p.x), roundToCentimetres(p.y), roundToCentimetres(p.z)});
}

nlohmann::json object(const LayoutObject& source) {
    nlohmann::json out = {{"position", point(source.position)}};
    // Defaults are left out, judged after rounding so that a file reads back and writes the same.
    if (const double rotation = roundToCentimetres(source.rotation); rotation != 0.0) out["rotation"] = rotation;
    if (const double scale = positiveCentimetres(source.scale); scale != 1.0) out["scale"] = scale;
    if (!source.name.empty()) out["name"] = source.name;
    if (!source.tag.empty()) out["tag"] = source.tag;
    if (!source.path.empty()) {
        auto& path = out["path"] = nlohmann::json::array();
        for (const auto& waypoint : source.path) path.push_back(point(waypoint));
    }
    return out;
}

nlohmann::json objects(const std::vector<LayoutObject>& source) {
    auto out = nlohmann::json::array();
    for (const auto& entry : source) out.push_back(object(entry));
    return out;
}

} // namespace

double roundToCentimetres(double value) {
    const double rounded = std::round(value * 100.0) / 100.0;
    return rounded == 0.0 ? 0.0 : rounded;  // no "-0.0" in the file
}

nlohmann::json saveIslandLayout(const IslandLayout& layout) {
    nlohmann::json out;
    out["format"] = IslandLayout::kFormatVersion;
    out["seed"] = layout.seed;

    const HeightField& terrain = layout.terrain;
    auto heights = nlohmann::json::array();
    for (float h : terrain.heights()) heights.push_back(roundToCentimetres(h));
    out["terrain"] = {{"resolution", terrain.resolution()},
                      {"size", positiveCentimetres(terrain.size())},
                      {"origin", {roundToCentimetres(terrain.originX()), roundToCentimetres(terrain.originZ())}},
                      {"heights", std::move(heights)}};
    // The beach must stay above the sea once both are rounded.
    const double seaLevel = roundToCentimetres(layout.seaLevel);
    out["sea"] = {{"level", seaLevel}, {"beachTop", std::max(roundToCentimetres(layout.beachTop), roundToCentimetres(seaLevel + 0.01))}};

    auto kinds = nlohmann::json::array();
    for (const auto& kind : layout.kinds) {
        nlohmann::json entry = {{"kind", kind.kind}, {"name", kind.name}, {"tag", kind.tag}, {"components", kind.components}};
        if (kind.itemId != 0) entry["itemId"] = kind.itemId;
        entry["objects"] = objects(kind.objects);
        kinds.push_back(std::move(entry));
    }
    out["kinds"] = std::move(kinds);

    auto missions = nlohmann::json::array();
    for (const auto& mission : layout.missions) {
        missions.push_back({{"mission", mission.mission}, {"start", point(mission.start)}, {"objects", objects(mission.objects)}});
    }
    out["missions"] = std::move(missions);
    return out;
}

} // namespace dw
