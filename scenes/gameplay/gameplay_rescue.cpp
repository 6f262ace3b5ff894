// Mission 1's rescue: the partner waiting in the sea, the float the player swims with, and the
// shore end point, which appears once she is on the float.
#include "gameplay/end_points_controller.h"
#include "gameplay/game_controller.h"
#include "gameplay/mission_control.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/physics/joints.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_component.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "scenes/layout/island_layout.h"

namespace scenes::gameplay_parts {
namespace {

constexpr int kRescueMission = 1;
// Behind the swimmer, where the partner rides without blocking the view.
constexpr glm::vec3 kFloatOffset{0.0f, 0.3f, -1.4f};
constexpr float kReachPartner = 1.5f;
constexpr float kWaterDrag = 2.0f;
constexpr float kFloatRadius = 0.6f;

// A bright orange swim ring, easy to spot on the water.
dw::MeshHandle floatMesh() {
    static const dw::MeshHandle mesh = [] {
        dw::MeshBuilder builder;
        builder.setColour({0.95f, 0.45f, 0.1f, 1.0f});
        builder.addCylinder(kFloatRadius, kFloatRadius, 0.25f, 16);
        return std::make_shared<const dw::Mesh>(builder.build("WaterTube"));
    }();
    return mesh;
}

} // namespace

void buildRescue(dw::World& world, const dw::IslandLayout& layout, GameController& controller) {
    dw::SceneObject* missions = controller.Missions.get();
    dw::SceneObject* player = controller.PlayerObj.get();
    const dw::MissionLayout* mission = layout.mission(kRescueMission);
    const dw::LayoutObject* partnerSpot = mission ? mission->findObject("Rssy") : nullptr;
    if (!missions || missions->childCount() <= static_cast<std::size_t>(kRescueMission) || !player || !partnerSpot) {
        dw::log::error("GamePlay: no partner to rescue (mission list, player or the layout's 'Rssy' missing)");
        return;
    }
    dw::SceneObject& holder = *missions->child(static_cast<std::size_t>(kRescueMission));

    dw::SceneObject& tube = world.createObject("WaterTube", player);
    tube.setLocalPosition(kFloatOffset);
    tube.addComponent<dw::MeshComponent>(floatMesh(), dw::Material{});
    auto& ring = tube.addComponent<dw::SphereCollider>();
    ring.setRadius(kFloatRadius);
    auto& tubeBody = tube.addComponent<dw::RigidBody>();
    tubeBody.setKinematic(true);  // carried by the swimmer, not by the waves
    tube.setActive(false);

    dw::SceneObject& partner = placeModel(world, &holder, "Rssy", "Partner", partnerSpot->position,
                                          partnerSpot->rotation);
    auto& reach = partner.addComponent<dw::SphereCollider>();
    reach.setTrigger(true);
    reach.setRadius(kReachPartner);
    reach.setCenter({0.0f, 0.5f, 0.0f});
    auto& body = partner.addComponent<dw::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);  // she floats; the tie to the float is all that moves her
    body.setDrag(kWaterDrag, kWaterDrag);
    partner.addComponent<dw::FixedJoint>().setEnabled(false);
    dw::SceneObject& marker = world.createObject("MinimapMarker", &partner);
    marker.setTag("MinimapMarker");
    marker.setLocalPosition({0.0f, 3.0f, 0.0f});

    auto& rescue = partner.addComponent<MissionControl>();
    rescue.joint = &tubeBody;
    rescue.minimapMarker = &marker;
    if (dw::SceneObject* shore = holder.findChild("EndPoint")) {
        shore->setActive(false);
        rescue.Next = shore;
        // Reaching the shore puts the controls away for the loading screen.
        if (auto* end = shore->getComponent<EndPointsController>()) end->CanvesControl = controller.Canvess;
    }
}

} // namespace scenes::gameplay_parts
