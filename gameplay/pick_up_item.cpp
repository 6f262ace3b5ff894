/*
 * Carries a stack of items lying in the world from being placed to being taken. Test_Pickup makes
 * sure there is a stack and offers it to the controller; handOut closes the pickup once the bag
 * has accepted it. placeInWorld builds the object for a stack put down during play and marks it,
 * and that mark decides whether handOut destroys the object or just hides it.
 */
#include "gameplay/pick_up_item.h"

#include "gameplay/game_controller.h"
#include "inventory/item_database_list.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_component.h"
#include "world/models/models.h"

#include <string>

// Does not mark the stack as taken; handOut alone does that, so a stack the bag refused can be
// offered again.
void PickUpItem::Test_Pickup() {
    if (m_handedOut) {
        return;
    }
    // Resolved on the first try and kept in item, so later tries skip the database.
    if (!item || item->itemID == 0) {
        auto database = world().resources().load<ItemDataBaseList>("ItemDatabase");
        std::shared_ptr<Item> entry = database ? database->getItemByID(_ItemID) : nullptr;
        if (!entry) {
            dw::log::error("pickup '{}': item {} is not in the item database; it stays on the ground",
                           object().name(), _ItemID);
            return;
        }
        item = std::move(entry);
    }
    GameController* controller = GameController::_instance.get();
    if (!controller) {
        dw::log::error("pickup '{}': no gameplay controller; it stays on the ground", object().name());
        return;
    }
    controller->additeminventoryforPickup(item, object());
}

void PickUpItem::keepWithSlot(std::function<void()> whenHandedOut) { m_whenHandedOut = std::move(whenHandedOut); }

void PickUpItem::handOut() {
    if (m_handedOut) {
        return;
    }
    // Set before the callback runs, so a call to handOut from inside it returns at once and the
    // callback is not run twice.
    m_handedOut = true;
    if (m_whenHandedOut) {
        m_whenHandedOut();
    }
    if (m_putDownInPlay) {
        object().setActive(false);
        world().destroy(object());
    } else {
        // Hidden, not destroyed: the scene's own objects stay where the scene put them.
        object().setActive(false);
    }
}

PickUpItem& PickUpItem::placeInWorld(dw::World& world, std::shared_ptr<Item> stack, const glm::vec3& position) {
    // "Pickups/Apple" names the model; the object takes its last part, as placed pickups do.
    const std::string model = stack ? stack->itemModel.resourcePath : std::string();
    // A path without a slash is used whole. A null stack or an empty path leaves the name empty,
    // and the object is then called "Pickup".
    std::string name = model;
    if (const auto slash = name.rfind('/'); slash != std::string::npos) {
        name = name.substr(slash + 1);
    }
    dw::World::ConstructionScope scope(world);
    dw::SceneObject& object = world.createObject(name.empty() ? "Pickup" : name);
    object.setPosition(position);
    object.addComponent<dw::SphereCollider>().setRadius(kDroppedRadius);
    // A missing model costs only the looks: the collider and the pickup component are added either
    // way.
    if (dw::MeshHandle mesh = world::models::shared(model)) {
        object.addComponent<dw::MeshComponent>(std::move(mesh), dw::Material{});
    } else if (!model.empty()) {
        dw::log::warn("pickup '{}': no world model '{}'; it lies on the ground unseen", object.name(), model);
    }
    auto& pickup = object.addComponent<PickUpItem>();
    pickup.item = std::move(stack);
    // Without this flag handOut would only hide the object, and used-up drops would pile up in the
    // world.
    pickup.m_putDownInPlay = true;
    return pickup;
}
