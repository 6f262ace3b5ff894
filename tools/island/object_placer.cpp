/*
 * Scatters objects by trial and error: a rule proposes random points on a land mass, and a point
 * is kept only if ground, slope and distances all suit the rule. Rules run in table order, each
 * over the island and then the islet, and the points of standing objects pile up in one list that
 * later rules must respect. A rule can also draw its points around objects of a kind placed
 * earlier. All draws come from the caller's random stream, so reordering rules or draws changes
 * the layout a seed gives.
 */
#include "tools/island/object_placer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/island/mission_sites.h"

namespace dw::island {
namespace {

constexpr float kKeepClear = 4.0f;
constexpr int kTriesPerObject = 400;

float slopeAt(const HeightField& field, glm::vec2 p) {
    const float dx = field.heightAt(p.x + 1.0f, p.y) - field.heightAt(p.x - 1.0f, p.y);
    const float dz = field.heightAt(p.x, p.y + 1.0f) - field.heightAt(p.x, p.y - 1.0f);
    return 0.5f * std::sqrt(dx * dx + dz * dz);
}

// Compares squares to spare the root. A point exactly at the distance passes, and so does any
// point when the list is empty.
bool farFrom(const std::vector<glm::vec2>& points, glm::vec2 p, float distance) {
    const float squared = distance * distance;
    return std::none_of(points.begin(), points.end(), [&](glm::vec2 q) {
        const glm::vec2 d = q - p;
        return glm::dot(d, d) < squared;
    });
}

// Holds references to the caller's random stream, field and keepClear list, so it must not outlive
// them.
struct Scatter {
    Random& random;
    const HeightField& field;
    const std::vector<glm::vec2>& keepClear;
    glm::vec2 screwBeach;
    // Shared by both land masses and all rules of one run; it only grows.
    std::vector<glm::vec2> standing;

    bool fits(const PlacementRule& rule, glm::vec2 p, const LandMass& land) const {
        if (land.inland(p) < 0.0f) return false;
        const float h = field.heightAt(p.x, p.y);
        if (h < rule.minHeight || h > rule.maxHeight) return false;
        if (slopeAt(field, p) > rule.maxSlope) return false;
        if (rule.nearRadius > 0.0f && glm::length(p - screwBeach) > rule.nearRadius) return false;
        if (!farFrom(keepClear, p, kKeepClear)) return false;
        // Only standing objects are checked, so two fibre plants may lie closer together than
        // their 1.5 m spacing while both keep it from a tree.
        return rule.spacing <= 0.0f || farFrom(standing, p, rule.spacing);
    }

    glm::vec2 candidate(const PlacementRule& rule, const LandMass& land, const std::vector<glm::vec2>& anchors) {
        if (!rule.nextTo.empty() && !anchors.empty()) {
            // The integer range leaves out its upper end, so the index stays inside the list.
            const glm::vec2 anchor = anchors[static_cast<std::size_t>(random.range(0, static_cast<int>(anchors.size())))];
            const float angle = random.range(0.0f, 2.0f * std::numbers::pi_v<float>);
            return anchor + random.range(1.5f, 4.0f) * glm::vec2(std::cos(angle), std::sin(angle));
        }
        // The wobbling shore can run past the nominal radius, so the square reaches a quarter
        // further: 140 m each way for a radius of 112. Points that fall in the sea are turned down
        // by fits.
        const float reach = land.radius * 1.25f;
        return {random.range(land.centre.x - reach, land.centre.x + reach), random.range(land.centre.y - reach, land.centre.y + reach)};
    }

    void scatter(const PlacementRule& rule, const LandMass& land, CountRange count, const std::vector<glm::vec2>& anchors,
                 ObjectKind& into) {
        // The + 1 makes count.max reachable. A range of {0, 0} gives 0 and places nothing, but
        // still uses up a draw.
        const int wanted = random.range(count.min, count.max + 1);
        int placed = 0;
        // The limit ends the search when the ground is full: 150 trees get at most 60000 tries,
        // and the rule then settles for fewer than wanted.
        for (int attempt = 0; placed < wanted && attempt < wanted * kTriesPerObject; ++attempt) {
            const glm::vec2 p = candidate(rule, land, anchors);
            if (!fits(rule, p, land)) continue;
            LayoutObject object;
            object.position = onGround(field, p);
            object.rotation = random.range(0.0f, 359.0f);
            object.scale = random.range(rule.minScale, rule.maxScale);
            into.objects.push_back(object);
            if (rule.standing) standing.push_back(p);
            ++placed;
        }
    }
};

// Keeps only the anchors on the given land mass, so islet palms draw no coconuts meant for the
// island. A null kind gives an empty list, which makes candidate search the whole land mass.
std::vector<glm::vec2> groundPoints(const ObjectKind* kind, const LandMass& land) {
    std::vector<glm::vec2> points;
    if (!kind) return points;
    for (const auto& object : kind->objects) {
        const glm::vec2 p{object.position.x, object.position.z};
        if (land.inland(p) >= 0.0f) points.push_back(p);
    }
    return points;
}

} // namespace

// The order of the rows matters. A kind named in nextTo must come before the row that uses it, as
// palm does before coconut, and standing kinds come first so that the loose items keep clear of
// them.
const std::vector<PlacementRule>& placementRules() {
    // Enough of each for the missions within one scene visit (nothing respawns until the scene
    // loads again): 5 trees and 10 rocks to fell and break, 20 apples, the fibre for 5 ropes and
    // the crafts around them, 4 coconuts on the islet before any axe exists.
    static const std::vector<PlacementRule> rules = {
        {"tree", "Tree", "Wood", {"TreeCut"}, 0, {120, 150}, {0, 0}, 2.0f, 22.0f, 0.45f, 4.0f, true, "", 0.0f, 0.8f, 1.3f},
        {"palm", "CoconutTree", "Coconut", {"CoconutCut"}, 0, {30, 40}, {6, 10}, 0.5f, 3.5f, 0.35f, 4.0f, true, "", 0.0f, 0.85f, 1.2f},
        {"rock", "Rock", "Stone", {"StoneCut"}, 0, {60, 75}, {0, 0}, 1.6f, 40.0f, 0.8f, 3.5f, true, "", 0.0f, 0.7f, 1.4f},
        {"appleBush", "AppleBush", "Untagged", {"PickUpItem"}, 36, {35, 45}, {12, 16}, 1.5f, 14.0f, 0.4f, 2.5f, true, "", 0.0f, 0.8f, 1.2f},
        {"fibrePlant", "FiberPlant", "Untagged", {"PickUpItem"}, 38, {60, 75}, {4, 8}, 1.2f, 14.0f, 0.5f, 1.5f, false, "", 0.0f, 0.8f, 1.2f},
        {"metalScrap", "Metal", "Untagged", {"PickUpItem"}, 40, {28, 36}, {0, 0}, 1.6f, 40.0f, 0.9f, 1.0f, false, "rock", 0.0f, 0.9f, 1.1f},
        {"coconut", "Coconut", "Untagged", {"PickUpItem"}, 37, {8, 12}, {6, 10}, 0.3f, 4.0f, 0.5f, 1.0f, false, "palm", 0.0f, 1.0f, 1.0f},
        {"wood", "Wood", "Untagged", {"PickUpItem"}, 45, {30, 40}, {6, 8}, 1.0f, 14.0f, 0.5f, 1.0f, false, "", 0.0f, 0.9f, 1.1f},
        {"stone", "Stone", "Untagged", {"PickUpItem"}, 43, {30, 40}, {6, 8}, 1.0f, 20.0f, 0.6f, 1.0f, false, "", 0.0f, 0.9f, 1.1f},
        {"screw", "Screw", "Untagged", {"PickUpItem"}, 49, {10, 14}, {0, 0}, 0.3f, 1.45f, 0.5f, 1.0f, false, "", 45.0f, 1.0f, 1.0f},
    };
    return rules;
}

std::vector<ObjectKind> placeObjects(Random& random, const TerrainPlan& plan, const HeightField& field,
                                     const std::vector<glm::vec2>& keepClear, glm::vec2 screwBeach) {
    std::vector<ObjectKind> kinds;
    Scatter scatter{random, field, keepClear, screwBeach, {}};
    for (const PlacementRule& rule : placementRules()) {
        ObjectKind kind{rule.kind, rule.name, rule.tag, rule.components, rule.itemId, {}};
        // Points into kinds, so it is valid only until the push_back below, which may move the
        // elements. An empty nextTo matches no kind and leaves it null.
        const ObjectKind* anchorKind = nullptr;
        for (const auto& earlier : kinds) {
            if (earlier.kind == rule.nextTo) anchorKind = &earlier;
        }
        scatter.scatter(rule, plan.island, rule.onIsland, groundPoints(anchorKind, plan.island), kind);
        scatter.scatter(rule, plan.islet, rule.onIslet, groundPoints(anchorKind, plan.islet), kind);
        kinds.push_back(std::move(kind));
    }
    return kinds;
}

} // namespace dw::island
