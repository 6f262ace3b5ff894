// The HUD canvas: bag panels, crafting buttons, toolbar, readouts, notices, dialogs and the
// loading screen, each wired to the controller operation its buttons call.
#include "gameplay/game_controller.h"
#include "gameplay/game_controller_crafting_recipes.h"
#include "gameplay/pickup_flight.h"
#include "gameplay/state_animator.h"
#include "gameplay/targets_in_range.h"
#include "inventory/hud/inventory_hud_builder.h"
#include "inventory/inventory.h"
#include "inventory/panel_builder.h"
#include "frontend/hud/craft_needs.h"
#include "frontend/hud/pickup_mode_caption.h"
#include "frontend/hud/vital_bars.h"
#include "inventory/player/player_inventory.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/gameplay/gameplay_hud_maker.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "world/health_text.h"
#include "world/hunger_text.h"
#include "world/thirst_text.h"

#include <array>
#include <functional>
#include <string>

namespace scenes::gameplay_parts {
namespace {

// Sizes the fills array in buildToolbar, which then reads fills[0] to fills[3] by hand and lists
// four sprites. Changing this number means changing those lines too.
constexpr int kToolbarButtons = 4;

// The picture of a recipe's product: tools and items share their toolbar and bag art.
std::string recipeArt(const std::string& recipe) {
    // The tests name the tools and items one by one, and whatever matches none of them is looked
    // up under Structures/. A new tool or item recipe therefore needs its name added here. For
    // example, "Axe" gives "Axe" and "Rope" gives "Items/Rope".
    if (recipe == "Axe" || recipe == "PickAxe" || recipe == "Knife" || recipe == "Bow") return recipe;
    if (recipe == "Rope" || recipe == "WoodBoard") return "Items/" + recipe;
    // This picture's name has a small c, so it cannot be joined from the recipe's name as the two
    // above are.
    if (recipe == "ThickClothes") return "Items/Thickclothes";
    return "Structures/" + recipe;
}

// The inventory panels of the inventory HUD, the large backpack's bag among them.
void buildBags(dw::World& world, dw::SceneObject& canvas, GameController& c) {
    // The HUD is built first because the controller, the player and the storage box are all handed
    // the same bags. The controller receives them even when the player or the box is null; only
    // the two calls that add components need the object to exist.
    inventory::HudSettings settings;
    settings.largeBag = true;
    settings.look = {kHudButton, kHudInk, kHudText};
    inventory::InventoryHud bags = inventory::buildInventoryHud(world, &canvas, settings);
    c.takeInventoryHud(bags, c.PlayerObj.get(), c.StorageBox.get());
    if (dw::SceneObject* player = c.PlayerObj.get()) {
        inventory::addPlayerInventory(*player, bags);
    }
    if (dw::SceneObject* box = c.StorageBox.get()) {
        inventory::addStorageBox(*box, bags, settings);
    }
}

void buildToolbar(HudMaker& make, dw::SceneObject& controls, GameController& c) {
    dw::SceneObject& bar = make.rect("ToolBar", controls, {-420.0f, -300.0f}, {320.0f, 80.0f});
    auto& slide = bar.addComponent<StateAnimator>();
    // ToolUp repeats the position the bar was made at, and ToolDown lies 100 units lower. There
    // the 80-high bar spans -440 to -360, just past the lower edge of the 720-high controls area,
    // so moving the bar means changing both poses as well.
    slide.poses = {{"ToolUp", {-420.0f, -300.0f, 0.0f}}, {"ToolDown", {-420.0f, -400.0f, 0.0f}}};
    c.ToolBarPannal = &slide;
    dw::Image* fills[kToolbarButtons] = {};
    for (int i = 0; i < kToolbarButtons; ++i) {
        // Centres fall at -120, -40, 40 and 120, which leaves 10 units between the 70-wide
        // buttons. All four share one handler that passes no index, so the call itself does not
        // say which button was pressed.
        dw::Button& tool = make.button("Tool" + std::to_string(i), bar, {-120.0f + 80.0f * i, 0.0f}, {70.0f, 70.0f},
                                       [](GameController& g) { g.SwitchWeapon_ToolBar(); });
        tool.object().setActive(false);
        c.ToolBar_Button.emplace_back(&tool.object());
        // The gauge covers the whole button as its child, so it must not catch hits or it would
        // take the presses meant for the button.
        dw::Image& gauge = make.image("Fill", tool.object(), {0.0f, 0.0f}, {70.0f, 70.0f});
        gauge.setFillMethod(dw::FillMethod::Radial360);
        gauge.setColour({0.3f, 0.8f, 0.35f, 0.35f});
        gauge.setCatchesHits(false);
        fills[i] = &gauge;
    }
    // These four fields and the sprite list below use the same order as ToolBar_Button: index 1 is
    // the PickAxe in each. Reordering one means reordering the others.
    c.Axe_Fill = fills[0];
    c.PickAxe_Fill = fills[1];
    c.Knife_Fill = fills[2];
    c.Bow_Fill = fills[3];
    c.ToolBar_Sprite = {"Axe", "PickAxe", "Knife", "Bow"};
    make.label(make.button("ToolBarToggle", controls, {-600.0f, -300.0f}, {50.0f, 50.0f},
                           [](GameController& g) { g.ToolBarOpenClose(); }),
               "Tools");

    dw::SceneObject& side = make.rect("SideBar", controls, {560.0f, 0.0f}, {160.0f, 300.0f});
    auto& sideSlide = side.addComponent<StateAnimator>();
    c.OpenBar = &sideSlide;
    make.rect("Panel", side, {0.0f, 0.0f}, {160.0f, 300.0f});
    // The toggle is a child of the side bar, so it moves along with it. The bar's left edge is at
    // -80 and the toggle spans -120 to -80, so it sits against the bar from outside.
    dw::Button& toggle = make.button("SideBarToggle", side, {-100.0f, 0.0f}, {40.0f, 80.0f},
                                     [](GameController& g) { g.BarController(); });
    make.image("Arrow", toggle.object(), {0.0f, 0.0f}, {30.0f, 30.0f}, "Hud/GuideArrowLeft").setCatchesHits(false);

    // Its touch button holds the attack key, which swings for as long as it is held.
    dw::Button& fire = make.button("Button-Fire", controls, {560.0f, -260.0f}, {110.0f, 110.0f}, [](GameController&) {});
    const std::pair<const char*, const char*> icons[] = {
        {"HandIcon", "Hud/Fist"}, {"KnifeIcon", "Knife"}, {"BowIcon", "Bow"},
        {"AxeIcon", "Axe"}, {"PickAxeIcon", "PickAxe"},
    };
    // The five pictures lie on the same spot and the loop leaves them all active; choosing which
    // one is seen is not done here.
    for (const auto& [icon, art] : icons) {
        dw::Image& picture = make.image(icon, fire.object(), {0.0f, 0.0f}, {80.0f, 80.0f}, art);
        picture.setCatchesHits(false);
    }
    c.Button_Fire = &fire.object();
}

// A vital sign's icon with its value and bar beside it; the readout sits on its text's object.
dw::Image& vitalRow(HudMaker& make, dw::SceneObject& group, const char* name, const char* icon, float x, dw::Colour bar,
                    dw::Text*& text) {
    // The x given is a reference point inside the group, with the icon 40 to its left and the
    // value and bar 14 to its right. For x = -100 the icon is centred at -140 and the bar spans
    // -121 to -51.
    make.image(std::string(name) + "Icon", group, {x - 40.0f, 0.0f}, {30.0f, 30.0f}, std::string("Hud/") + icon)
        .setCatchesHits(false);
    // The label goes back through the reference parameter, since the return value is taken by the
    // bar.
    text = &make.text(std::string(name) + "Text", group, {x + 14.0f, 9.0f}, {70.0f, 24.0f});
    text->setFontSize(16);
    dw::Image& track = make.image(std::string(name) + "Track", group, {x + 14.0f, -10.0f}, {70.0f, 9.0f});
    track.setColour({0.05f, 0.05f, 0.06f, 0.7f});
    track.setCatchesHits(false);
    // Same centre and size as the track, so a full bar covers it exactly and a partly filled one
    // leaves the rest of the track in view.
    dw::Image& fill = make.image(std::string(name) + "Bar", group, {x + 14.0f, -10.0f}, {70.0f, 9.0f});
    fill.setColour(bar);
    fill.setFillMethod(dw::FillMethod::Horizontal);
    fill.setCatchesHits(false);
    return fill;
}

void buildReadouts(HudMaker& make, dw::SceneObject& controls, GameController& c) {
    dw::SceneObject& group = make.rect("Vitals", controls, {-400.0f, 300.0f}, {330.0f, 60.0f});
    dw::Image& plate = make.image("Plate", group, {0.0f, 0.0f}, {330.0f, 56.0f}, "UI/Button");
    plate.setColour({0.08f, 0.1f, 0.13f, 0.6f});
    plate.setCatchesHits(false);
    // Each vitalRow call below sets one of these, so all three point to a text before they are
    // dereferenced.
    dw::Text* healthLabel = nullptr;
    dw::Text* hungerLabel = nullptr;
    dw::Text* thirstLabel = nullptr;
    dw::Image& healthBar = vitalRow(make, group, "Health", "Health", -100.0f, {0.86f, 0.2f, 0.2f, 0.95f}, healthLabel);
    dw::Image& hungerBar = vitalRow(make, group, "Hunger", "Hunger", 10.0f, {0.9f, 0.6f, 0.2f, 0.95f}, hungerLabel);
    dw::Image& thirstBar = vitalRow(make, group, "Thirst", "Thirst", 120.0f, {0.3f, 0.62f, 0.95f, 0.95f}, thirstLabel);
    auto& health = healthLabel->object().addComponent<HealthText>();
    // The health readout drives its own bar through this field, while the hunger and thirst bars
    // are handed to the VitalBars component on the group.
    health.HealthBar = &healthBar;
    auto& hunger = hungerLabel->object().addComponent<HungerText>();
    auto& thirst = thirstLabel->object().addComponent<ThirstText>();
    auto& bars = group.addComponent<frontend::hud::VitalBars>();
    bars.hunger = &hungerBar;
    bars.thirst = &thirstBar;
    // Without a player, or without PlayerVitals on it, the rows are still built but nothing
    // listens for values.
    if (dw::SceneObject* player = c.PlayerObj.get()) {
        if (auto* vitals = player->getComponent<dw::fps::PlayerVitals>()) {
            vitals->addListener(health);
            vitals->addListener(hunger);
            vitals->addListener(thirst);
            // The maxima are copied before bars is added as a listener, so it does not start
            // listening without them. They are read this once; a maximum changed later is not
            // carried over here.
            bars.maximumHunger = vitals->maximumHunger;
            bars.maximumThirst = vitals->maximumThirst;
            vitals->addListener(bars);
        }
    }
    c.CharacterImage = &make.image("CharacterImage", controls, {-600.0f, 300.0f}, {70.0f, 70.0f});
    c._CharacterImages = {"Character0", "Character1", "Character2", "Character3"};
    // The pickup-mode light: white for pickup by the button or E, green for pickup by walking over.
    c.AutoImage = &make.image("AutoImage", controls, {-600.0f, 220.0f}, {34.0f, 34.0f}, "UI/GaugeDisc");
    // A child of the light, so it moves and hides with it. Centred 112 to the right and 180 wide,
    // it starts at 22, five units beyond the edge of the 34-wide disc.
    dw::Text& mode = make.text("Caption", c.AutoImage->object(), {112.0f, 0.0f}, {180.0f, 34.0f}, "Walk-over pickup");
    mode.setFontSize(13);
    mode.setWraps(true);
    mode.object().addComponent<frontend::hud::PickupModeCaption>().caption = &mode;
}

// The pickup buttons and the pictures that fly up when something is picked up or harvested.
void buildPickup(HudMaker& make, dw::SceneObject& controls, GameController& c) {
    // One press does two things in order: the controller's own pickup, then the one of the
    // TargetsInRange on the player or below it. The player is looked up at each press, and the
    // second step is skipped when the player or that component is absent.
    dw::Button& pickup = make.button("Pickup_Button", controls, {400.0f, -150.0f}, {90.0f, 90.0f}, [](GameController& g) {
        g.PickupItemOnGround();
        dw::SceneObject* player = g.PlayerObj.get();
        if (auto* reach = player ? player->getComponentInChildren<TargetsInRange>() : nullptr) {
            reach->PickItemsFromGround();
        }
    });
    dw::Image& hand = make.image("Icon", pickup.object(), {0.0f, 10.0f}, {46.0f, 46.0f}, "Items/Fiber");
    hand.setCatchesHits(false);
    dw::Text& caption = make.text("Label", pickup.object(), {0.0f, -28.0f}, {90.0f, 26.0f}, "Pick up");
    caption.setAlignment(dw::Alignment::MiddleCenter);
    caption.setColour(kHudInk);
    caption.setFontSize(15);
    pickup.object().setActive(false);
    // Both fields refer to this one object, so switching it through either is seen through the
    // other.
    c.Pickup_Button = &pickup.object();
    c.PickUpButton = &pickup.object();
    make.label(make.button("Button-CraftingDlg", controls, {-600.0f, -200.0f}, {60.0f, 60.0f},
                           [](GameController& g) { g.CraftPanelActive(); }),
               "Craft");
    dw::SceneObject& flights = make.rect("PickupAnimations", controls, {0.0f, 100.0f}, {200.0f, 100.0f});
    struct Picture {
        const char* name;
        const char* art;
        dw::Ref<dw::SceneObject> GameController::*field;
    };
    // Each row pairs a picture with the controller field that will refer to it, so a new animated
    // picture needs a field in GameController and a row here.
    const Picture pictures[] = {
        {"Apple_Pickup_Animated", "Items/Apple", &GameController::Apple_Pickup_Animated},
        {"Fiber_Pickup_Animated", "Items/Fiber", &GameController::Fiber_Pickup_Animated},
        {"Metal_Pickup_Animated", "Items/Metal", &GameController::Metal_Pickup_Animated},
        {"Stone_Pickup_Animated", "Items/Stone", &GameController::Stone_Pickup_Animated},
        {"Wood_Pickup_Animated", "Items/Wood", &GameController::Wood_Pickup_Animated},
        {"Cocnut_Pickup_Animated", "Items/Coconut", &GameController::Cocnut_Pickup_Animated},
        {"Wood_Animated", "Items/Wood", &GameController::Wood_Animated},
        {"Cocnut_Animated", "Items/Coconut", &GameController::Cocnut_Animated},
        {"Stone_Animated", "Items/Stone", &GameController::Stone_Animated},
        {"Meat_Animated", "Items/Meat", &GameController::Meat_Animated},
    };
    for (const auto& [name, art, field] : pictures) {
        dw::Image& picture = make.image(name, flights, {0.0f, 0.0f}, {60.0f, 60.0f}, art);
        picture.setCatchesHits(false);
        picture.object().addComponent<PickupFlight>();  // it flies up and goes by itself
        picture.object().setActive(false);
        // The field is a pointer to a member, so the Apple row sets c.Apple_Pickup_Animated and no
        // other.
        c.*field = &picture.object();
    }
}

// The crafting panel: one button per recipe (child 0: its selection mark), one detail view per
// recipe, the four available amounts, the craft button on its fill and the quantity chooser.
void buildCrafting(HudMaker& make, dw::SceneObject& canvas, GameController& c) {
    dw::SceneObject& panel = make.hidden(make.rect("CraftDlg", canvas, {0.0f, 0.0f}, {800.0f, 500.0f}));
    panel.addComponent<dw::Image>().setColour(kHudPanel);
    c.CraftDlg = &panel;
    dw::Button& close = make.button("Close", panel, {380.0f, 230.0f}, {40.0f, 40.0f}, [](GameController& g) { g.CraftPanelDisable(); });
    dw::Image& cross = make.image("Icon", close.object(), {0.0f, 0.0f}, {26.0f, 26.0f}, "Hud/Close");
    cross.setColour(kHudInk);
    cross.setCatchesHits(false);
    dw::SceneObject& list = make.rect("CraftItems", panel, {-200.0f, 0.0f}, {360.0f, 460.0f});
    dw::SceneObject& details = make.rect("CraftItemDetail", panel, {200.0f, 60.0f}, {360.0f, 300.0f});
    c.CraftItemDetail = &details;
    // The detail views follow the recipe index; the buttons follow the gates, as the missions
    // open them.
    const gameplay::RecipeBook& book = gameplay::recipeBook(c.world());
    for (const gameplay::Recipe& entry : book.recipes) {
        const std::string recipe(entry.name);
        dw::SceneObject& view = make.hidden(make.rect(recipe, details, {0.0f, 0.0f}, {360.0f, 300.0f}));
        make.image("Picture", view, {0.0f, 60.0f}, {120.0f, 120.0f}, recipeArt(recipe)).setCatchesHits(false);
    }
    // This order may differ from the book's, so the button at some index need not belong to the
    // detail view at that index. That is why the handler below passes the recipe's name and not a
    // number.
    const std::vector<const gameplay::Recipe*> order = book.buttonOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string recipe(order[i]->name);
        // Two columns are filled row by row: i = 5 gives column 1 and row 2, so x = 90 and y = 80.
        // Seven rows fit the 460-high list; an eighth, centred at -220, would reach past its lower
        // edge at -230.
        const float column = static_cast<float>(i % 2);
        const float row = static_cast<float>(i / 2);
        // The handler captures its own copy of the name, because the string in the loop is gone
        // long before a click arrives.
        dw::Button& item = make.button(recipe, list, {-90.0f + 180.0f * column, 200.0f - 60.0f * row}, {170.0f, 50.0f},
                                       [recipe](GameController& g) { g.CraftItemDesicion(recipe); });
        item.setInteractable(false);
        // Made before the label so that the selection mark comes first among the children added
        // here. Anything added to the button ahead of it would take its place as child 0.
        make.hidden(make.rect("Selected", item.object(), {0.0f, 0.0f}, {170.0f, 50.0f}));
        make.label(item, recipe);
        c.CraftItems_Button.emplace_back(&item);
    }
    // What the four numbers count: each item's picture above, the stock, and what the recipe takes.
    make.text("HaveCaption", panel, {40.0f, -120.0f}, {110.0f, 30.0f}, "You have").setFontSize(16);
    make.text("NeedCaption", panel, {40.0f, -146.0f}, {110.0f, 26.0f}, "It takes").setFontSize(16);
    auto& needs = panel.addComponent<frontend::hud::CraftNeeds>();
    // The columns stand at x = 130, 192, 254 and 316. The stock text goes to the controller and
    // the icon and needed amount go to CraftNeeds, both under the same index, so both must give
    // column i the same ingredient.
    for (int i = 0; i < 4; ++i) {
        const float x = 130.0f + 62.0f * static_cast<float>(i);
        dw::Image& icon = make.image("ItemIcon" + std::to_string(i), panel, {x, -84.0f}, {40.0f, 40.0f}, "Items/Wood");
        icon.setCatchesHits(false);
        needs.icons[static_cast<std::size_t>(i)] = &icon;
        dw::Text& have = make.text("ItemAvail" + std::to_string(i), panel, {x, -120.0f}, {56.0f, 30.0f});
        have.setAlignment(dw::Alignment::MiddleCenter);
        c.ItemAvail.emplace_back(&have);
        dw::Text& takes = make.text("ItemNeed" + std::to_string(i), panel, {x, -146.0f}, {56.0f, 26.0f});
        takes.setAlignment(dw::Alignment::MiddleCenter);
        takes.setFontSize(15);
        needs.needed[static_cast<std::size_t>(i)] = &takes;
    }
    dw::Image& fill = make.image("Craft_Action_Fill", panel, {200.0f, -190.0f}, {200.0f, 60.0f}, "UI/Button");
    fill.setFillMethod(dw::FillMethod::Radial360);
    auto& craft = fill.object().addComponent<dw::Button>();
    dw::Text& craftLabel = make.text("Label", fill.object(), {0.0f, 0.0f}, {200.0f, 60.0f}, "Craft");
    craftLabel.setAlignment(dw::Alignment::MiddleCenter);
    craftLabel.setColour(kHudInk);
    craftLabel.setFontSize(24);
    // The button is added to the existing fill image and not made by make.button, so its click is
    // wired by hand. The Ref is tested at each click, and nothing is crafted once it no longer
    // yields a controller.
    dw::Ref<GameController> controller = &c;
    craft.onClick.subscribe([controller] {
        if (GameController* g = controller.get()) g->CraftingItems();
    });
    c.Craft_Action_Fill = &fill;
    dw::SceneObject& chooser = make.hidden(make.rect("_CraftMultpleButton", panel, {200.0f, -70.0f}, {300.0f, 50.0f}));
    // "Min" and "Plus" are the words MultipleCraftItems receives, while the signs are only what
    // the player sees. Changing a label is harmless, but changing the word changes the call.
    make.label(make.button("Min", chooser, {-120.0f, 0.0f}, {50.0f, 50.0f}, [](GameController& g) { g.MultipleCraftItems("Min"); }), "\u2212")
        .setFontSize(28);
    make.label(make.button("Plus", chooser, {120.0f, 0.0f}, {50.0f, 50.0f}, [](GameController& g) { g.MultipleCraftItems("Plus"); }), "+")
        .setFontSize(28);
    // The two numbers are centred at -30 and 30 and are 60 wide, so they meet in the middle and
    // stay clear of the buttons, whose inner edges are at -95 and 95.
    c.Craft_additionText = &make.text("Craft_additionText", chooser, {-30.0f, 0.0f}, {60.0f, 40.0f});
    c.Craft_totalText = &make.text("Craft_totalText", chooser, {30.0f, 0.0f}, {60.0f, 40.0f});
    c._CraftMultpleButton = &chooser;
}

} // namespace

// The controller's PlayerObj and StorageBox have to be set before this runs: the readouts and the
// bags look them up once, while building, and leave out the parts that need them if they are null.
void buildHud(dw::World& world, GameController& controller) {
    dw::SceneObject& canvas = inventory::buildCanvas(world);
    HudMaker make(world, controller);

    // The toolbar, readouts, pickup and pause buttons hang below this one object, so the
    // controller can switch them together through Canvess. The bags, crafting panel, dialogs and
    // tutorial controls are given the canvas itself and do not depend on it.
    dw::SceneObject& controls = make.rect("Canvess", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f});
    controller.Canvess = &controls;
    buildToolbar(make, controls, controller);
    buildReadouts(make, controls, controller);
    buildPickup(make, controls, controller);
    make.label(make.button("PauseButton", controls, {600.0f, 200.0f}, {60.0f, 60.0f},
                           [](GameController& g) { g.GernericFun("Pause"); }),
               "Pause");

    buildBags(world, canvas, controller);
    buildCrafting(make, canvas, controller);
    buildDialogs(make, canvas, controller);
    buildTutorialControls(make, canvas, controller);
}

} // namespace scenes::gameplay_parts
