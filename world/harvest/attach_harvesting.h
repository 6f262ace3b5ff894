#pragma once

#include <string_view>

namespace dw {
class Component;
class SceneObject;
} // namespace dw

class HarvestHits;

namespace world {

// Makes a placed object of the island layout harvestable: "tree" gets TreeCut and the tag
// "Wood", "palm" CoconutCut and "Coconut", "rock" StoneCut and "Stone" (the tag is what the hit
// report carries, so it must match). The object also needs something the weapons can hit: a
// HitVolume or a collider. Returns the added component, or nullptr (and changes nothing) for any
// other kind or when the object already has it.
dw::Component* attachHarvesting(dw::SceneObject& object, std::string_view kind);

// The same by the component names the layout lists ("TreeCut", "CoconutCut", "StoneCut").
dw::Component* attachHarvestComponent(dw::SceneObject& object, std::string_view componentName);

// Routes the hits of the PlayerAttack on or below player to the harvesting components.
HarvestHits& attachHarvestHits(dw::SceneObject& player);

} // namespace world
