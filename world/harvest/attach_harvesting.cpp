/*
 * Maps layout names to harvesting components. Both name-based entry points end in addOnce, which
 * sets the tag and adds the component together, so the pairing of tag and component is written
 * down in one place.
 */
#include "world/harvest/attach_harvesting.h"

#include "platform/engine/scene_object.h"
#include "world/harvest/coconut_cut.h"
#include "world/harvest/harvest_hits.h"
#include "world/harvest/stone_cut.h"
#include "world/harvest/tree_cut.h"

namespace world {
namespace {

template <class T>
dw::Component* addOnce(dw::SceneObject& object, const char* tag) {
    // Checked before the tag is set, so an object that already has the component keeps its current
    // tag.
    if (object.getComponent<T>()) return nullptr;
    object.setTag(tag);
    return &object.addComponent<T>();
}

} // namespace

dw::Component* attachHarvesting(dw::SceneObject& object, std::string_view kind) {
    if (kind == "tree") return addOnce<TreeCut>(object, "Wood");
    if (kind == "palm") return addOnce<CoconutCut>(object, "Coconut");
    if (kind == "rock") return addOnce<StoneCut>(object, "Stone");
    return nullptr;
}

// Translates to the kind name first; an unknown component name gives nullptr and changes nothing.
dw::Component* attachHarvestComponent(dw::SceneObject& object, std::string_view componentName) {
    if (componentName == "TreeCut") return attachHarvesting(object, "tree");
    if (componentName == "CoconutCut") return attachHarvesting(object, "palm");
    if (componentName == "StoneCut") return attachHarvesting(object, "rock");
    return nullptr;
}

HarvestHits& attachHarvestHits(dw::SceneObject& player) {
    // Repeated calls hand back the same component, so a player does not gain a second one here.
    if (HarvestHits* existing = player.getComponent<HarvestHits>()) return *existing;
    return player.addComponent<HarvestHits>();
}

} // namespace world
