/*
 * Builds the inventory interface as scene objects under one canvas and connects it to the player
 * and to storage boxes. Each grid goes through one helper that has the panel made, lays out its
 * header, background and close button, and adds the drag and close handlers. Later code finds
 * children by index and draws siblings in creation order, so the order in which objects are
 * created here matters. The resulting pointers are collected in an InventoryHud, which must be
 * filled before the player's inventory or a storage box is attached, since both read their panels
 * from it.
 */
#include "inventory/hud/inventory_hud_builder.h"

#include "inventory/actions/consume_item.h"
#include "inventory/actions/show_tooltip.h"
#include "inventory/actions/split_item.h"
#include "inventory/actions/tooltip.h"
#include "inventory/crafting/craft_result_slot.h"
#include "inventory/crafting/result_arrows.h"
#include "inventory/drag/drag_item.h"
#include "inventory/drag/panel_companions.h"
#include "inventory/inventory.h"
#include "inventory/panel_builder.h"
#include "inventory/panel_markers.h"
#include "inventory/player/player_inventory.h"
#include "inventory/storage/storage_inventory.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

#include <string>

namespace inventory {

namespace {

constexpr float kHeaderHeight = 30.0f;
// Where both bags sit, and the rows of the selected stack's buttons from there: below the large
// bag's sixth row of slots, and above the small bag's lower edge.
constexpr glm::vec2 kBagCentre{-470.0f, 80.0f};
// Offsets from the bag's centre. The small bag is 330 high, so its lower edge is at -165; with
// rows 26 high, this one covers -111 to -85 and the split row -145 to -119, both inside the panel.
constexpr glm::vec2 kItemRow{0.0f, -98.0f};
constexpr glm::vec2 kSplitRow{0.0f, -132.0f};
constexpr float kRowHeight = 26.0f;

// Returns the object's rect, adding one only where there is none, so the same placing code serves
// objects from the panel builder and bare new ones.
dw::LayoutRect& rectOf(dw::SceneObject& object) {
    auto* rect = object.getComponent<dw::LayoutRect>();
    return rect ? *rect : object.addComponent<dw::LayoutRect>();
}

void place(dw::SceneObject& object, glm::vec2 centre, glm::vec2 size) {
    dw::LayoutRect& rect = rectOf(object);
    rect.setSize(size);
    rect.setAnchoredPosition(centre);
}

// The handlers every item object carries, in the order a press reaches them.
void decorateItem(dw::SceneObject& item) {
    item.addComponent<dw::HitTestGroup>();
    item.addComponent<DragItem>();
    item.addComponent<ConsumeItem>();
    item.addComponent<SplitItem>();
    item.addComponent<ShowTooltip>();
}

// A panel placed at centre (from the canvas's centre) with its header along the top, the
// background behind the whole panel, the close button in the top-right corner and the title bar
// dragging the panel.
Inventory& panel(dw::World& world, dw::SceneObject& canvas, PanelSettings settings, glm::vec2 centre,
                 glm::vec2 size, const HudSettings& hud) {
    // settings is this function's own copy, so setting the look here leaves the caller's bag
    // settings as they were for the large bag to copy.
    settings.look = hud.look;
    Inventory& grid = buildPanel(world, &canvas, settings);
    dw::SceneObject& object = grid.object();
    place(object, centre, size);
    // Relies on the child order of a built panel: 0 the header, 1 the slot container, 2 the close
    // button. A change of that order must be followed here.
    dw::SceneObject& header = *object.child(0);
    // The header's centre, measured from the panel's: for a panel 330 high, 165 - 15 = 150, which
    // puts the header's top edge on the panel's.
    const glm::vec2 headerAt{0.0f, size.y * 0.5f - kHeaderHeight * 0.5f};
    place(header, headerAt, {size.x, kHeaderHeight});
    header.addComponent<DragInventory>();
    // The background is a child of the header, not of the panel, so the header's offset is taken
    // back to centre it on the whole panel.
    place(*header.child(0), -headerAt, size);
    place(*header.child(1), {0.0f, 0.0f}, {size.x, kHeaderHeight});
    dw::SceneObject& close = *object.child(2);
    // On a panel 300 wide the centre is at x = 130, so the button covers 115 to 145 and stops 5
    // units short of the right edge.
    place(close, {size.x * 0.5f - 20.0f, headerAt.y}, {30.0f, kHeaderHeight});
    close.addComponent<CloseInventory>();
    grid.itemDatabase = hud.itemDatabase;
    return grid;
}

dw::SceneObject& button(dw::World& world, dw::SceneObject& parent, const std::string& name, const std::string& caption,
                        glm::vec2 centre, glm::vec2 size, const HudSettings& hud) {
    dw::SceneObject& object = makeButton(world, parent, name, caption, hud.look);
    place(object, centre, size);
    return object;
}

dw::Text& label(dw::World& world, dw::SceneObject& parent, const std::string& name, const std::string& text,
                glm::vec2 centre, glm::vec2 size, const dw::Colour& colour = dw::kWhite) {
    dw::SceneObject& object = world.createObject(name, &parent);
    place(object, centre, size);
    auto& shown = object.addComponent<dw::Text>();
    shown.setText(text);
    shown.setColour(colour);
    // A label must not take the pointer: a press on the split numbers or the tooltip's text is not
    // stopped by the text itself.
    shown.setCatchesHits(false);
    return shown;
}

// Consume and Delete, the bag's own, start the row the Drop button ends.
void placeItemButtons(dw::SceneObject& bag) {
    // Centres at -90 and 0, with Drop at +90, and widths of 80 leave gaps of 10. These two are
    // children of the bag, so they need no kBagCentre.
    place(*bag.child(3), kItemRow + glm::vec2(-90.0f, 0.0f), {80.0f, kRowHeight});
    place(*bag.child(4), kItemRow, {80.0f, kRowHeight});
}

Tooltip& tooltip(dw::World& world, dw::SceneObject& canvas) {
    dw::SceneObject& object = world.createObject("Tooltip", &canvas);
    object.setTag("Tooltip");
    dw::LayoutRect& rect = rectOf(object);
    rect.setSize({200.0f, 120.0f});
    // With this pivot the tooltip's position is that of its upper left corner, and the box extends
    // right and down from there.
    rect.setPivot({0.0f, 1.0f});
    // The tooltip only shows; it never stands between the pointer and an item.
    object.addComponent<dw::HitTestGroup>().setBlocksHits(false);
    // Created before the icon and the labels, so that it draws behind them.
    dw::SceneObject& background = world.createObject("Background", &object);
    place(background, {100.0f, -60.0f}, {200.0f, 120.0f});
    background.addComponent<dw::Image>().setSprite("UI/Tooltip");
    dw::SceneObject& icon = world.createObject("Icon", &object);
    place(icon, {30.0f, -30.0f}, {40.0f, 40.0f});
    icon.addComponent<dw::Image>();
    label(world, object, "Name", "", {120.0f, -20.0f}, {140.0f, 24.0f});
    label(world, object, "Description", "", {100.0f, -85.0f}, {180.0f, 60.0f});
    return object.addComponent<Tooltip>();
}

} // namespace

InventoryHud buildInventoryHud(dw::World& world, dw::SceneObject* canvas, const HudSettings& settings) {
    // Components made below wake only when the enclosing scope closes, so the database, slot
    // categories and hotbar keys assigned after a panel is made are in place by then.
    dw::World::ConstructionScope scope(world);
    InventoryHud hud;
    hud.canvas = canvas ? canvas : &buildCanvas(world);
    dw::SceneObject& root = *hud.canvas;

    PanelSettings bag;
    bag.name = "Panel - Inventory(Clone)";
    bag.tag = "MainInventory";
    bag.title = "Inventory";
    bag.width = settings.bagWidth;
    bag.height = settings.bagHeight;
    bag.itemButtons = true;
    bag.decorateItem = decorateItem;
    hud.bag = &panel(world, root, bag, kBagCentre, {300.0f, 330.0f}, settings);
    // Children 3 and 4 exist because itemButtons is set. The large bag gets a pair of its own,
    // which the hud does not point to.
    hud.consumeButton = hud.bag->object().child(3);
    hud.deleteButton = hud.bag->object().child(4);
    placeItemButtons(hud.bag->object());

    if (settings.largeBag) {
        // The same panel as the bag, close button and title bar included, twice as high.
        PanelSettings large = bag;
        large.name = "Panel - Inventory Large";
        // With the normal 4 x 3 bag this gives 4 x 6, 24 slots instead of 12.
        large.height = settings.bagHeight * 2;
        hud.largeBag = &panel(world, root, large, kBagCentre, {300.0f, 560.0f}, settings);
        placeItemButtons(hud.largeBag->object());
    }

    PanelSettings storage;
    storage.name = "Panel - Storage";
    storage.title = "Storage";
    storage.decorateItem = decorateItem;
    // The panels stand side by side, each 300 wide with gaps of 20: the bag from -620 to -320,
    // storage from -300 to 0, crafting from 20 to 320 and equipment from 340 to 640. Widening one
    // means moving its neighbours.
    hud.storage = &panel(world, root, storage, {-150.0f, kBagCentre.y}, {300.0f, 330.0f}, settings);

    PanelSettings craft;
    craft.name = "Panel - Crafting";
    craft.kind = PanelKind::CraftSystem;
    craft.title = "Crafting";
    craft.decorateItem = decorateItem;
    hud.craft = &panel(world, root, craft, {170.0f, kBagCentre.y}, {300.0f, 330.0f}, settings);
    // Must come right after the panel and before the arrows: the result slot becomes child 3 of
    // the crafting panel, the arrows 4 and 5.
    dw::SceneObject& resultSlot = world.createObject("ResultSlot", &hud.craft->object());
    resultSlot.setTag("ResultSlot");
    place(resultSlot, {0.0f, -110.0f}, {55.0f, 55.0f});
    resultSlot.addComponent<dw::Image>().setSprite("UI/Slot");
    resultSlot.addComponent<CraftResultSlot>();
    hud.resultSlot = &resultSlot;
    hud.leftArrow = &button(world, hud.craft->object(), "LeftArrow", "<", {-70.0f, -110.0f}, {30.0f, 30.0f}, settings);
    hud.leftArrow->addComponent<LeftClick>();
    hud.rightArrow = &button(world, hud.craft->object(), "RightArrow", ">", {70.0f, -110.0f}, {30.0f, 30.0f}, settings);
    hud.rightArrow->addComponent<RightClick>();

    PanelSettings equipment;
    equipment.name = "Panel - Equipment";
    equipment.kind = PanelKind::Equipment;
    equipment.title = "Equipment";
    equipment.decorateItem = decorateItem;
    hud.equipment = &panel(world, root, equipment, {490.0f, kBagCentre.y}, {300.0f, 330.0f}, settings);
    if (auto* slots = hud.equipment->object().getComponent<EquipmentSystem>()) {
        std::copy(settings.equipmentSlots.begin(), settings.equipmentSlots.end(), slots->itemTypeOfSlots.begin());
    }

    PanelSettings hotbar;
    hotbar.name = "Hotbar";
    hotbar.kind = PanelKind::Hotbar;
    hotbar.tag = "Hotbar";
    hotbar.decorateItem = decorateItem;
    hud.hotbar = &panel(world, root, hotbar, {0.0f, -300.0f}, {520.0f, 75.0f}, settings);
    if (auto* keys = hud.hotbar->object().getComponent<Hotbar>()) {
        // Slot 0 answers to key "1" and slot 8 to "9".
        for (int i = 0; i < 9; ++i) {
            keys->keyCodesForSlots[static_cast<std::size_t>(i)] = std::to_string(i + 1);
        }
    }

    hud.buttonsPanel = &world.createObject("Buttons_ICIPannel", &root);
    place(*hud.buttonsPanel, {560.0f, -300.0f}, {120.0f, 60.0f});
    // Art-less, it would glare white: it takes the panels' shade.
    hud.buttonsPanel->addComponent<dw::Image>().setColour({0.1f, 0.12f, 0.16f, 0.82f});
    hud.buttonsPanel->setActive(false);

    // The selected stack's buttons, in the bag's free lower part, under its slots (both bags are
    // centred alike and leave that part free): Drop beside Consume and Delete, and below them
    // the split chooser, "- 0 /7 +" and Split.
    const glm::vec2 split = kBagCentre + kSplitRow + glm::vec2(70.0f, 0.0f);
    hud.splitButton = &button(world, root, "SplitItem_Button", "Split", split, {90.0f, kRowHeight}, settings);
    hud.splitMinButton = &button(world, *hud.splitButton, "Min", "-", {-180.0f, 0.0f}, {30.0f, kRowHeight}, settings);
    hud.splitAdditionText = &label(world, *hud.splitButton, "Split_additionText", "0", {-146.0f, 0.0f},
                                   {34.0f, kRowHeight}, settings.look.text);
    hud.splitTotalText = &label(world, *hud.splitButton, "Split_totalText", "/0", {-110.0f, 0.0f}, {36.0f, kRowHeight},
                                settings.look.text);
    hud.splitPlusButton = &button(world, *hud.splitButton, "Plus", "+", {-72.0f, 0.0f}, {30.0f, kRowHeight}, settings);
    // The two texts almost touch, one ending at -129 and the other starting at -128. Aligning them
    // towards each other makes "0" and "/7" read as one figure.
    hud.splitAdditionText->setAlignment(dw::Alignment::MiddleRight);
    hud.splitTotalText->setAlignment(dw::Alignment::MiddleLeft);
    hud.splitButton->setActive(false);
    // A child of the canvas rather than of a bag, so one Drop button serves both bags; hence
    // kBagCentre is added, giving (-380, -18).
    hud.dropButton =
        &button(world, root, "DropItem_Button", "Drop", kBagCentre + kItemRow + glm::vec2(90.0f, 0.0f), {80.0f, kRowHeight},
                settings);
    hud.dropButton->setActive(false);
    hud.storageButton = &button(world, root, "StorageButton", "Open", {560.0f, -240.0f}, {90.0f, 30.0f}, settings);
    hud.storageButton->setActive(false);

    hud.tooltip = &tooltip(world, root);

    dw::SceneObject& layer = world.createObject("DraggingItem(Clone)", &root);
    layer.setTag("DraggingItem");
    dw::LayoutRect& layerRect = rectOf(layer);
    // Anchored to opposite corners with no size offset, the layer covers the whole canvas and
    // follows its size.
    layerRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    layerRect.setSizeOffset({0.0f, 0.0f});
    hud.draggingLayer = &layer;
    return hud;
}

PlayerInventory& addPlayerInventory(dw::SceneObject& player, const InventoryHud& hud) {
    player.setTag("Player");
    auto& owner = player.addComponent<PlayerInventory>();
    // The order is the bag level: index 0 is the small bag and index 1 the large one, which is
    // there only if the hud was built with largeBag.
    owner.inventorys = {&hud.bag->object()};
    if (hud.largeBag) {
        owner.inventorys.emplace_back(&hud.largeBag->object());
    }
    owner.characterSystem = &hud.equipment->object();
    owner.craftSystem = &hud.craft->object();
    return owner;
}

StorageInventory& addStorageBox(dw::SceneObject& box, const InventoryHud& hud, const HudSettings& settings) {
    auto& storage = box.addComponent<StorageInventory>();
    storage.inventory = &hud.storage->object();
    storage.StorageButton = hud.storageButton;
    // Pass the settings the hud was built with: the default ones hold no database, and the box
    // then loads "ItemDatabase" itself.
    storage.itemDatabase = settings.itemDatabase;
    if (auto* press = hud.storageButton->getComponent<dw::Button>()) {
        // The handler holds a Ref, not the bare pointer, because the button can outlive the box:
        // once the box is gone, get() gives nullptr and a click does nothing.
        dw::Ref<StorageInventory> target(&storage);
        press->onClick.subscribe([target] {
            if (StorageInventory* opened = target.get()) {
                opened->openstorage();
            }
        });
    }
    return storage;
}

} // namespace inventory
