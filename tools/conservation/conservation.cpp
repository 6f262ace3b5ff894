/*
 * Plays lists of inventory actions against the gameplay scene and checks, frame by frame, that no
 * item units vanish or appear. Run owns the program, works it through pointer and key input, and
 * keeps a ledger of the units that should exist. It compares the ledger with a count of what lies
 * in the panels, the hand, the stations and on the ground. Actions that make or use up units enter
 * that in the ledger themselves. Lists come from a seed or from text, play reports the first
 * failure, and shrink replays shorter lists to find a small one that still fails.
 */
#include "tools/conservation/conservation.h"

#include "frontend/class_values.h"
#include "frontend/sound_manager.h"
#include "gameplay/ads_interface.h"
#include "gameplay/game_controller.h"
#include "gameplay/pick_up_item.h"
#include "inventory/actions/consume_item.h"
#include "inventory/class_values.h"
#include "inventory/crafting/craft_result_slot.h"
#include "inventory/crafting/craft_system.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "inventory/saved_stacks.h"
#include "inventory/storage/storage_inventory.h"
#include "persistence/class_values.h"
#include "persistence/data_storage.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/prefs/preference_store.h"
#include "platform/services/platform_services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_state.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_input.h"
#include "scenes/gameplay/gameplay_scene.h"
#include "world/class_values.h"
#include "world/stations/fire_camp_handler.h"
#include "world/stations/station_setup.h"
#include "world/stations/tanning_rack_handler.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>

using persistence::SlotKeys;

namespace conservation {
namespace {

constexpr int kMission = 6;
// Item ids as the saves and the ledger use them. kCookedMeat and kLeather are also what the two
// stations make, and station() tells the fire from the rack by comparing the output with
// kCookedMeat.
constexpr std::int32_t kWood = 45, kMeat = 46, kRawhide = 41, kCookedMeat = 48, kLeather = 39;

// The panels an action names by number.
enum Panel : std::uint8_t { kBag, kHotbar, kEquipment, kCrafting, kStorage, kResultSlot, kPanelCount };
constexpr std::array<const char*, kPanelCount> kPanelNames = {"bag", "hotbar", "equipment", "crafting", "box",
                                                              "result slot"};

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Drag: return "drag";
    case Kind::Throw: return "throw";
    case Kind::PickUp: return "pick up";
    case Kind::Split: return "split";
    case Kind::DropButton: return "drop button";
    case Kind::ConsumeButton: return "consume button";
    case Kind::DeleteButton: return "delete button";
    case Kind::Use: return "use";
    case Kind::HotbarKey: return "hotbar key";
    case Kind::PanelKey: return "panel key";
    case Kind::CloseButton: return "close button";
    case Kind::StorageButton: return "storage button";
    case Kind::NextResult: return "next result";
    case Kind::Station: return "station";
    case Kind::Wait: return "wait";
    case Kind::CopySlot: return "copy slot";
    case Kind::UpgradeBag: return "upgrade bag";
    case Kind::Reload: return "reload";
    case Kind::Restart: return "restart";
    }
    return "?";
}

// The starting position: a bag one slot short of full, a box and the equipment with something in
// each, the camp built, past the tutorial.
std::string stacks(std::initializer_list<std::pair<std::int32_t, std::int32_t>> list) {
    std::string text = R"({"Items":[)";
    bool first = true;
    for (const auto& [id, count] : list) {
        text += fmt::format(R"({}{{"itemID":{},"itemValue":{}}})", first ? "" : ",", id, count);
        first = false;
    }
    return text + "]}";
}

// Writes straight to the preferences, so it has to run with the store open and before launch(),
// whose scene builds the panels from these values.
void startingPosition() {
    for (const char* key : {"Tutorial1", "Tutorial2", "Storagebox", "Campfire", "Tanningrack"}) {
        SlotKeys::setString(key, "Done");
    }
    dw::prefs().setString("PickItemMode", "Mannual");
    // Wood lies in two stacks, 990 and 15. The ledger goes by id and sees 1005, so moving units
    // between the two is no change to it. At 10 wood and 1 meat a job, the bag can pay for two
    // fire jobs, and its 2 rawhide for two rack jobs.
    SlotKeys::setString("DataInventory", stacks({{kWood, 990}, {kWood, 15}, {43, 30}, {36, 6}, {37, 3}, {kMeat, 2},
                                                 {kRawhide, 2}, {61, 1}, {67, 1}, {71, 1}, {74, 1}}));
    SlotKeys::setString("DataStorage", stacks({{kWood, 20}, {43, 995}, {38, 5}, {kLeather, 3}, {40, 4}, {36, 2}, {63, 1}}));
    SlotKeys::setString("DataEquipment", stacks({{62, 1}}));
}

using Totals = std::map<std::int32_t, std::int64_t>;

// Leaves out zero entries, so {45: 10, 46: 0, 48: -1} reads "45x10 48x-1", and a map of nothing
// but zeros reads "nothing".
std::string show(const Totals& totals) {
    std::string text;
    for (const auto& [id, units] : totals) {
        if (units != 0) text += fmt::format("{}{}x{}", text.empty() ? "" : " ", id, units);
    }
    return text.empty() ? "nothing" : text;
}

// Sums the stacks of a save by id, so two saves that split the same units differently come out
// alike: stacks of 990 and 15 of item 45 are 1005 either way.
Totals savedTotals(std::string_view text) {
    Totals totals;
    for (const auto& stack : SavedStacks::read("check", text, nullptr)) totals[stack->itemID] += stack->itemValue;
    return totals;
}

// With sign -1 this subtracts. An id that the target lacks starts at zero, so taking away units it
// never had leaves a negative entry that same() and show() still see.
void addTo(Totals& into, const Totals& more, int sign = 1) {
    for (const auto& [id, units] : more) into[id] += sign * units;
}

// Goes by the difference rather than by map equality, which would tell {45: 0} from an empty map.
// Zero entries do stay behind in the ledger once units have been added and taken away again.
bool same(const Totals& a, const Totals& b) {
    Totals difference = a;
    addTo(difference, b, -1);
    return std::all_of(difference.begin(), difference.end(), [](const auto& entry) { return entry.second == 0; });
}

// One run: the program on its data folder, the player's hands, and the ledger.
class Run {
public:
    explicit Run(std::filesystem::path folder) : m_folder(std::move(folder)) {
        // The folder is emptied here and removed in the destructor, so it must be one that holds
        // nothing but these runs.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        dw::setAudioBackend(&m_audio);
        gameplay::setActiveAds(&m_ads);
        openStore();
        MainMenuController::slotvalue = 1;
        startingPosition();
        launch();
        // The opening balance is what the tally finds, not the figures of startingPosition(),
        // because the scene has pickups of its own on the ground. Checks start only once this
        // balance exists.
        m_expected = tally().units;
        m_checking = true;
    }

    ~Run() {
        // The program ends while the adverts and the audio backend are still set, so its teardown
        // finds them in place. The folder goes last, after the store has been flushed and
        // released.
        endProgram();
        gameplay::setActiveAds(nullptr);
        dw::setAudioBackend(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    bool failed() const { return !m_failure.empty(); }
    const std::string& failure() const { return m_failure; }
    std::size_t frames() const { return m_frames; }
    std::size_t restarts() const { return m_restarts; }

    // Actions of each kind after which some units were somewhere else (or gone, or made).
    const std::map<Kind, std::size_t>& acted() const { return m_acted; }

    // Compares by place because totals alone would miss a move: a drag from the bag to the box
    // leaves the sums alike but shifts units between two places. A move within one panel changes
    // neither the places nor the ledger and is not counted as having acted.
    void perform(const Action& action) {
        const auto before = tally().byPlace;
        const Totals expectedBefore = m_expected;
        play(action);
        const bool changed = tally().byPlace != before || m_expected != expectedBefore;
        if (!failed() && changed) ++m_acted[action.kind];
        if (std::getenv("CONSERVATION_TRACE")) {
            std::string open;
            for (std::uint8_t p = 0; p < kResultSlot; ++p) {
                if (Inventory* grid = panelOf(p); grid && grid->object().activeInHierarchy()) open += std::string(" ") + kPanelNames[p];
            }
            std::fprintf(stderr, "%-40s %s |%s\n", describe(action).c_str(), changed ? "ACTED" : "-", open.c_str());
        }
    }

private:
    // The handlers bring the bytes of an action into range by modulo or shift, so a random byte
    // needs no check beforehand. For a hotbar key, 200 gives 200 % 9 + 1, which is key 3.
    void play(const Action& action) {
        switch (action.kind) {
        case Kind::Drag: drag(action); break;
        case Kind::Throw: throwOut(action); break;
        case Kind::PickUp: pickUp(action); break;
        case Kind::Split: split(action); break;
        case Kind::DropButton: dropButton(action); break;
        case Kind::ConsumeButton: consumeButton(action); break;
        case Kind::DeleteButton: deleteButton(action); break;
        case Kind::Use: use(action); break;
        case Kind::HotbarKey: key(std::to_string(action.a % 9 + 1)); break;
        case Kind::PanelKey: key(std::array<const char*, 3>{"I", "C", "B"}[action.a % 3]); break;
        case Kind::CloseButton: closeButton(action); break;
        case Kind::StorageButton: storageButton(); break;
        case Kind::NextResult: nextResult(); break;
        case Kind::Station: station(action); break;
        // Waits between 30 and 240 frames in steps of 30: a value of 9 gives 9 % 8 + 1 = 2 steps,
        // or 60 frames.
        case Kind::Wait: frames(30 * (action.a % 8 + 1)); break;
        case Kind::CopySlot: copySlot(); break;
        case Kind::UpgradeBag: upgradeBag(); break;
        case Kind::Reload: reload(); break;
        case Kind::Restart: restart(); break;
        }
        // Whatever a move left open ends here, as a player's hand leaves the screen.
        frames(1);
    }

    // --- The program ---------------------------------------------------------------------------

    void openStore() {
        // A restart comes through here too, with the same folder, and so works from what
        // endProgram() flushed to it.
        m_store = dw::PreferenceStore::openFile(m_folder);
        dw::setActivePreferenceStore(m_store.get());
        DataStorage::setPersistentDataFolder(m_folder);
    }

    // These values are class-wide and outlive the world. A new process would start with them
    // fresh, so a restart inside this one has to put them back by hand.
    static void resetAll() {
        persistence::resetClassValues();
        inventory::resetClassValues();
        gameplay::resetClassValues();
        frontend::resetClassValues();
        world::resetClassValues();
        stations::resetClassValues();
    }

    void launch() {
        resetAll();
        // Set again after resetAll(), so that the program starts in slot 1 whatever the reset left
        // here.
        MainMenuController::slotvalue = 1;
        dw::Canvas::resetScreenSize();
        m_world = std::make_unique<dw::World>(7);
        m_world->addFrameEndHook([] { dw::prefs().commitFrame(); });
        m_services = std::make_unique<dw::PlatformServices>(*m_world);
        dw::setActiveServices(m_services.get());
        m_world->scenes().registerScene("StartUp", [](dw::World& w) { makeSoundManager(w); });
        registerGamePlayScene(m_world->scenes());
        // These scenes consist of a root object and nothing else. That is enough for reload(),
        // which only needs GamePlay to give way to another scene.
        for (const char* marker : {"MainMenu", "TutorialScene"}) {
            m_world->scenes().registerScene(marker,
                                            [marker](dw::World& w) { w.createObject(std::string(marker) + "Root"); });
        }
        m_world->scenes().loadScene("StartUp");
        // Gives StartUp a frame of its own, with the sound manager it makes, before GamePlay is
        // asked for.
        m_world->step();
        enterGamePlay();
    }

    // Shared by launch() and reload(). Checks are off while the panels are being rebuilt, since
    // units would seem lost until then, and the former state of m_checking is put back at the end:
    // false for the constructor, which has no balance yet, and true for a restart.
    void enterGamePlay() {
        // The scene is not the player's until it has started and the bag is rebuilt.
        const bool wasChecking = std::exchange(m_checking, false);
        SlotKeys::setInt("Mission", kMission);
        m_world->scenes().loadScene("GamePlay");
        m_world->step();
        // The run is about the inventory: no creature hunts the player, and needs stand still.
        if (dw::SceneObject* animals = m_world->findIncludingHidden("Env/Animals")) animals->setActive(false);
        if (GameController* gc = GameController::_instance.get()) {
            if (dw::fps::PlayerVitals* vitals = gc->fps.get()) {
                vitals->hungerRate = 0.0f;
                vitals->thirstRate = 0.0f;
            }
        }
        // Entering the scene again must not leave the earlier handler in place: with two of them,
        // one consumed unit would cost the ledger 2 and the next check would fail.
        Inventory::ItemConsumed.unsubscribe(m_consumed);
        m_consumed = Inventory::ItemConsumed.subscribe(
            [this](std::shared_ptr<Item> item) { m_expected[item->itemID] -= 1; });
        skipStory();
        // Chooses m_home from the pickups and stations of the scene just loaded, so it has to come
        // before standAtHome().
        quietSpot();
        standAtHome();
        frames(40, false);  // past the bag's rebuild
        // The pointers belong to the scene now loaded, and those kept from the previous one are
        // dead. Nothing calls tally() between the load and this line, so the old list is not read.
        m_bagPanels = bagPanels();
        m_checking = wasChecking;
    }

    // Both halves test for what they take down, so the destructor can call this whether or not a
    // world and a store exist.
    void endProgram() {
        if (m_world) {
            Inventory::ItemConsumed.unsubscribe(m_consumed);
            // The services hold hooks into the world: they go first.
            dw::setActiveServices(nullptr);
            m_services.reset();
            m_world.reset();
        }
        if (m_store) {
            // Flushed before the store is released, because restart() opens the same folder next
            // and compares the new program with what it finds there.
            m_store->flush();
            dw::setActivePreferenceStore(nullptr);
            m_store.reset();
        }
        resetAll();
        DataStorage::setPersistentDataFolder({});
    }

    GameController& gc() { return *GameController::_instance; }

    // --- Frames and checks ---------------------------------------------------------------------

    void frames(int count, bool check = true) {
        for (int i = 0; i < count && !failed(); ++i) {
            m_world->step();
            ++m_frames;
            if (!GameController::_instance) {
                fail("the gameplay scene ended on its own");
                return;
            }
            if (m_pendingMeal) {
                // Settled after the step and before the check of the same frame. The number of new
                // sounds is the number of units taken: 4 before and 5 now takes 1 from the ledger,
                // and no new sound takes 0.
                m_expected[m_pendingMeal->id] -= static_cast<std::int64_t>(mealSounds() - m_pendingMeal->soundsBefore);
                m_pendingMeal.reset();
            }
            if (check && m_checking) this->check();
        }
    }

    // The units found at one moment. units covers all places, ground is the part of it lying
    // about, and putDown is the part of ground that the slot keeps, so ground minus putDown can
    // never be negative for positive stacks.
    struct Tally {
        Totals units;
        Totals ground;
        Totals putDown;  // of the ground: what the player put there, which the slot keeps
        std::string twice;  // a stack found in two places that do not share stacks
        std::map<std::string, Totals> byPlace;
    };

    // Counts stacks by the address of their record, so one shared by two places is added once,
    // under the place visited first. As the bag is visited before the hotbar and the hand, a
    // mirrored stack counts as the bag's, which station() relies on when it looks for its inputs.
    Tally tally() {
        Tally t;
        std::unordered_map<const Item*, std::string> seen;
        auto add = [&](const std::shared_ptr<Item>& stack, const std::string& where) {
            if (!stack) return;
            if (auto found = seen.find(stack.get()); found != seen.end()) {
                // A hotbar item and its mirror in the bag share one record, in the hand too.
                const std::set<std::string> pair{found->second, where};
                const bool mirrored = pair == std::set<std::string>{"bag", "hotbar"} ||
                                      pair == std::set<std::string>{"bag", "hand"} ||
                                      pair == std::set<std::string>{"hotbar", "hand"};
                if (!mirrored && t.twice.empty()) {
                    t.twice = fmt::format("{} x{} (item {}) is in the {} and in the {}", stack->itemName,
                                          stack->itemValue, stack->itemID, found->second, where);
                }
                return;
            }
            seen.emplace(stack.get(), where);
            t.units[stack->itemID] += stack->itemValue;
            t.byPlace[where][stack->itemID] += stack->itemValue;
        };
        auto grid = [&](Inventory* panel, const std::string& where) {
            if (!panel) return;
            for (dw::SceneObject* slot : panel->slots()) {
                std::size_t items = 0;
                // An object waiting to be destroyed can still hang in its slot. Counting it would
                // report a doubled stack when a move destroys one object and makes another for the
                // same stack.
                for (dw::SceneObject* child : slot->children()) items += child->isDestroyPending() ? 0 : 1;
                if (items > 1 && t.twice.empty()) {
                    t.twice = fmt::format("slot {} of the {} holds {} item objects", slot->name(), where, items);
                }
                for (dw::SceneObject* child : slot->children()) {
                    if (child->isDestroyPending()) continue;
                    if (auto* holder = child->getComponent<ItemOnObject>()) add(holder->item, where);
                }
            }
        };
        Inventory* inUse = gc()._inventory.get();
        grid(inUse, "bag");
        // Units in a bag panel that is not in use go under a name of their own, so that check()
        // can reject them even when the sums agree.
        for (Inventory* other : m_bagPanels) {
            if (other != inUse) grid(other, "other bag");
        }
        grid(&panel("Hotbar"), "hotbar");
        grid(&panel("Panel - Equipment"), "equipment");
        grid(&panel("Panel - Crafting"), "crafting");
        if (StorageInventory* box = storageBox()) {
            Inventory& shown = panel("Panel - Storage");
            // Open (or closed by its own button with its stacks in it), the panel holds the box's
            // stacks; closed, the box's own list does.
            const bool filled = shown.object().activeInHierarchy() || !shown.getItemList().empty();
            if (filled) {
                grid(&shown, "box");
            } else {
                for (const auto& stack : box->storageItems) add(stack, "box");
            }
        }
        // During a drag the stack hangs under this layer and in no slot. dragBetween() runs
        // checked frames in the middle of a drag, and without this pass they would report the
        // stack as lost.
        if (dw::SceneObject* layer = m_world->findIncludingHidden("Canvas/DraggingItem(Clone)")) {
            for (dw::SceneObject* child : layer->children()) {
                if (auto* holder = child->getComponent<ItemOnObject>(); holder && !child->isDestroyPending()) {
                    add(holder->item, "hand");
                }
            }
        }
        auto database = m_world->resources().load<ItemDataBaseList>("ItemDatabase");
        for (PickUpItem* pickup : m_world->findComponents<PickUpItem>(true)) {
            // A pickup that has handed out its stack may stay in the scene for a while, but the
            // units are the receiver's by then and would be counted a second time here.
            if (pickup->handedOut() || pickup->object().isDestroyPending()) continue;
            if (pickup->item && pickup->item->itemID != 0) {
                // Each pickup hands out its stack once, even where the island gave two of them
                // one record; a record also in a panel would be handed out on top of it.
                if (auto found = seen.find(pickup->item.get()); found != seen.end() && t.twice.empty()) {
                    t.twice = fmt::format("{} x{} (item {}) is in the {} and on the ground", pickup->item->itemName,
                                          pickup->item->itemValue, pickup->item->itemID, found->second);
                }
                t.units[pickup->item->itemID] += pickup->item->itemValue;
                t.ground[pickup->item->itemID] += pickup->item->itemValue;
                t.byPlace["ground"][pickup->item->itemID] += pickup->item->itemValue;
                if (pickup->keptWithSlot()) t.putDown[pickup->item->itemID] += pickup->item->itemValue;
            } else if (auto entry = database ? database->getItemByID(pickup->_ItemID) : nullptr) {
                t.units[entry->itemID] += entry->itemValue;
                t.ground[entry->itemID] += entry->itemValue;
                t.byPlace["ground"][entry->itemID] += entry->itemValue;
            }
        }
        for (const auto& [handler, output, key] : stations()) {
            // A job counts as one unit of its output while its key is in the slot or its additem
            // call is still to come. Either sign is enough, and both together still make one unit,
            // which matches the 1 that station() adds to the ledger when a job starts.
            if (SlotKeys::has(key) || handler->isCallScheduled("additem")) {
                t.units[output] += 1;
                t.byPlace["station"][output] += 1;
            }
        }
        return t;
    }

    // The two special cases come before the comparison of sums, since a stack in two places or in
    // the wrong bag panel says more than a bare difference, and can occur while the sums agree.
    void check() {
        const Tally t = tally();
        if (!t.twice.empty()) {
            fail("one stack in two places: " + t.twice);
            return;
        }
        if (auto other = t.byPlace.find("other bag"); other != t.byPlace.end() && !same(other->second, {})) {
            fail("the bag panel not in use holds " + show(other->second) + ", which no save keeps");
            return;
        }
        if (same(t.units, m_expected)) return;
        // The sign tells loss from gain: with 10 units of item 45 expected and 8 found this reads
        // "45x2", and with 12 found it reads "45x-2".
        Totals lost = m_expected;
        addTo(lost, t.units, -1);
        std::string places;
        for (const auto& [where, totals] : t.byPlace) places += fmt::format("\n    {}: {}", where, show(totals));
        fail(fmt::format("expected {} more (negative: made) than found; found:{}", show(lost), places));
    }

    void fail(const std::string& what) {
        // The first failure stands, because whatever follows may be no more than its consequence.
        if (!m_failure.empty()) return;
        m_failure = fmt::format("after {} frames: {}", m_frames, what);
        if (std::getenv("CONSERVATION_TRACE")) dumpPanels();
    }

    void dumpPanels() {
        for (std::uint8_t p = 0; p < kResultSlot; ++p) {
            Inventory* grid = panelOf(p);
            if (!grid) continue;
            std::string line;
            for (dw::SceneObject* slot : grid->slots()) {
                line += " [";
                for (dw::SceneObject* child : slot->children()) {
                    auto* holder = child->getComponent<ItemOnObject>();
                    line += fmt::format("{}{}", holder && holder->item ? holder->item->itemName : "?",
                                        child->isDestroyPending() ? "(dying)" : "");
                }
                line += "]";
            }
            std::fprintf(stderr, "%s (%dx%d):%s\n", kPanelNames[p], grid->width, grid->height, line.c_str());
        }
    }

    // --- The scene -----------------------------------------------------------------------------

    dw::SceneObject* canvasChild(const std::string& path) { return m_world->findIncludingHidden("Canvas/" + path); }
    // The name must be that of a panel in the loaded scene, as the result is a reference and
    // leaves callers no null to test.
    Inventory& panel(const std::string& name) { return *canvasChild(name)->getComponent<Inventory>(); }

    std::vector<Inventory*> bagPanels() {
        std::vector<Inventory*> found;
        for (const auto& ref : gc().Inventories) {
            if (dw::SceneObject* object = ref.get()) found.push_back(object->getComponent<Inventory>());
        }
        return found;
    }

    StorageInventory* storageBox() {
        dw::SceneObject* box = gc().StorageBox.get();
        return box ? box->getComponent<StorageInventory>() : nullptr;
    }

    // What the bookkeeping needs of a station: output is the item one job makes, and key is the
    // slot key whose presence tells tally() that a job is under way.
    struct StationRef {
        StationHandler* handler;
        std::int32_t output;
        const char* key;
    };
    std::vector<StationRef> stations() {
        std::vector<StationRef> found;
        if (dw::SceneObject* fire = gc().Campfire.get()) {
            if (auto* handler = fire->getComponent<FireCampHandler>()) found.push_back({handler, kCookedMeat, "MeatTimer"});
        }
        if (dw::SceneObject* rack = gc().TanningRack.get()) {
            if (auto* handler = rack->getComponent<TanningRackHandler>()) found.push_back({handler, kLeather, "LeatherTimer"});
        }
        return found;
    }

    // The bag is taken from the controller because the panel in use can change with an upgrade,
    // while the other grids keep one name. The result slot has no grid and gives nullptr.
    Inventory* panelOf(std::uint8_t index) {
        switch (index % kPanelCount) {
        case kBag: return gc()._inventory.get();
        case kHotbar: return &panel("Hotbar");
        case kEquipment: return &panel("Panel - Equipment");
        case kCrafting: return &panel("Panel - Crafting");
        case kStorage: return &panel("Panel - Storage");
        default: return nullptr;
        }
    }

    // The panel named, or when it is not on screen the next one that is (the player acts on
    // what is shown).
    Inventory* shownPanel(std::uint8_t panelIndex) {
        for (std::uint8_t step = 0; step < kResultSlot; ++step) {
            Inventory* grid = panelOf(static_cast<std::uint8_t>((panelIndex + step) % kResultSlot));
            if (grid && grid->object().activeInHierarchy()) return grid;
        }
        return nullptr;
    }

    // The pick-th occupied slot's item object of a shown panel, or nullptr.
    dw::SceneObject* stackOf(std::uint8_t panelIndex, std::uint8_t pick) {
        Inventory* grid = shownPanel(panelIndex);
        if (!grid) return nullptr;
        std::vector<dw::SceneObject*> items;
        for (dw::SceneObject* slot : grid->slots()) {
            if (slot->childCount() > 0 && !slot->child(0)->isDestroyPending()) items.push_back(slot->child(0));
        }
        return items.empty() ? nullptr : items[pick % items.size()];
    }

    // Where a drop onto panel b, slot c, lands: the slot, or the crafting result slot.
    dw::SceneObject* targetOf(std::uint8_t panelIndex, std::uint8_t pick) {
        if (panelIndex % kPanelCount == kResultSlot) {
            dw::SceneObject* result = canvasChild("Panel - Crafting/ResultSlot");
            return result && result->activeInHierarchy() ? result : nullptr;
        }
        Inventory* grid = shownPanel(panelIndex);
        if (!grid) return nullptr;
        const auto slots = grid->slots();
        return slots.empty() ? nullptr : slots[pick % slots.size()];
    }

    // --- The player's hands --------------------------------------------------------------------

    dw::PointerInput& pointer() { return dw::PointerInput::of(*m_world); }

    // Arranges the layout groups before reading the rectangle, so the point is right even when
    // slots or panels have changed since the last layout. An object without a LayoutRect gives the
    // origin.
    glm::vec2 at(const dw::SceneObject& object) {
        if (dw::SceneObject* canvas = m_world->find("Canvas")) dw::LayoutGroup::arrangeAll(*canvas);
        const auto* rect = object.getComponent<dw::LayoutRect>();
        return rect ? rect->screenRect().center() : glm::vec2(0.0f);
    }

    // Whether a press at the object's middle reaches it (another panel may lie over it).
    bool reachable(const dw::SceneObject& object) {
        const dw::SceneObject* hit = pointer().hitAt(at(object));
        return hit && (hit == &object || hit->isChildOf(object));
    }

    // Press and release fall between the same two frames, and the step that follows lets the
    // program answer and is checked.
    void click(const dw::SceneObject& object, dw::PointerButton button = dw::PointerButton::Primary) {
        const glm::vec2 p = at(object);
        pointer().pointerDown(p, button);
        pointer().pointerUp(p, button);
        frames(1);
    }

    // Moves in quarters with a frame after each: from (0, 0) to (100, 40) the pointer passes (25,
    // 10), (50, 20) and (75, 30). The program thus sees a drag under way, and the checks see the
    // stack in the hand.
    void dragBetween(glm::vec2 from, glm::vec2 to) {
        pointer().pointerDown(from);
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            pointer().pointerMove(from + (to - from) * (static_cast<float>(i) / 4.0f));
            frames(1);
        }
        pointer().pointerUp(to);
        frames(1);
    }

    // The key is down for one whole frame and up for the next, so two presses in a row reach the
    // program as two.
    void key(const std::string& name) {
        dw::InputState::of(*m_world).keyDown(name);
        frames(1);
        dw::InputState::of(*m_world).keyUp(name);
        frames(1);
    }

    void skipStory() {
        dw::SceneObject* skip = canvasChild("StoryPannel/Skip");
        if (skip && skip->activeInHierarchy()) click(*skip);
    }

    // Tries fixed points in order and takes the first with nothing of the interface under it. When
    // panels cover all four there is none, and throwOut() does nothing.
    std::optional<glm::vec2> freePoint() {
        for (const glm::vec2 candidate : {glm::vec2(960.0f, 560.0f), glm::vec2(700.0f, 700.0f), glm::vec2(1200.0f, 80.0f),
                                          glm::vec2(300.0f, 900.0f)}) {
            if (!pointer().hitAt(candidate)) return candidate;
        }
        return std::nullopt;
    }

    // A place by the storage box, within its reach, as far as can be from the island's own
    // pickups, so that what the player picks up is mostly what was put down.
    void quietSpot() {
        const glm::vec3 box = gc().StorageBox ? gc().StorageBox->position() : gc().PlayerObj->position();
        float best = -1.0f;
        m_home = box;
        for (float angle = 0.0f; angle < 6.28f; angle += 0.2f) {
            const glm::vec3 candidate = box + glm::vec3(3.5f * std::cos(angle), 0.0f, 3.5f * std::sin(angle));
            float nearest = 1e9f;
            for (PickUpItem* pickup : m_world->findComponents<PickUpItem>(true)) {
                // Stacks the player put down have no parent, and pickUp() finds them by the same
                // sign. They are left out here, so they do not push the chosen place away from
                // themselves.
                if (pickup->object().parent()) {
                    nearest = std::min(nearest, glm::distance(pickup->object().position(), candidate));
                }
            }
            for (const auto& st : stations()) {
                // A station counts as 1 nearer than it is, so one at distance 4 weighs like a
                // pickup at distance 3 and is kept further off.
                nearest = std::min(nearest, glm::distance(st.handler->object().position(), candidate) - 1.0f);
            }
            if (nearest > best) {
                best = nearest;
                m_home = candidate;
            }
        }
    }

    void standAtHome() {
        gc().PlayerObj->setPosition(m_home);
        frames(2);
    }

    // One byte carries two choices: the lowest bit of d asks for a release near the edge, and the
    // other seven pick the slot. With d = 7 the pick is 3 and the release is off the middle.
    void drag(const Action& action) {
        dw::SceneObject* from = stackOf(action.a, action.b);
        dw::SceneObject* to = targetOf(action.c, action.d >> 1);
        if (!from || !to) return;
        glm::vec2 end = at(*to);
        // Now and then the release lands near the slot's edge rather than its middle.
        if (action.d & 1) end += glm::vec2(18.0f, -14.0f);
        dragBetween(at(*from), end);
    }

    void throwOut(const Action& action) {
        dw::SceneObject* from = stackOf(action.a, action.b);
        const auto free = freePoint();
        if (!from || !free) return;
        dragBetween(at(*from), *free);
    }

    // Only pickups without a parent are candidates, which are the ones put down during play. The
    // player stands right beside the chosen one for a few frames, so that the pickup button has
    // time to show.
    void pickUp(const Action& action) {
        std::vector<PickUpItem*> down;
        for (PickUpItem* pickup : m_world->findComponents<PickUpItem>(false)) {
            if (!pickup->object().parent() && !pickup->handedOut() && !pickup->object().isDestroyPending()) {
                down.push_back(pickup);
            }
        }
        if (down.empty()) return;
        gc().PlayerObj->setPosition(down[action.b % down.size()]->object().position() + glm::vec3(0.3f, 0.0f, 0.0f));
        frames(6);
        if (dw::SceneObject* button = gc().Pickup_Button.get(); button && button->activeInHierarchy()) click(*button);
        // Goes back even when no button showed, so that the next action does not begin among other
        // pickups.
        standAtHome();
    }

    // Presses a stack, as the split and drop buttons need.
    bool select(const Action& action) {
        dw::SceneObject* item = stackOf(action.a, action.b);
        if (!item) return false;
        click(*item);
        return true;
    }

    void split(const Action& action) {
        if (!select(action)) return;
        dw::SceneObject* button = canvasChild("SplitItem_Button");
        if (!button || !button->activeInHierarchy()) return;
        // Presses Plus one to six times: c = 8 gives 8 % 6 + 1 = 3 presses before the split
        // itself.
        for (int i = 0; i < action.c % 6 + 1; ++i) click(*canvasChild("SplitItem_Button/Plus"));
        click(*button);
    }

    void dropButton(const Action& action) {
        if (!select(action)) return;
        dw::SceneObject* button = canvasChild("DropItem_Button");
        if (button && button->activeInHierarchy()) click(*button);
    }

    // The recording keeps growing, so a single count means nothing. What matters is the difference
    // between one taken before a press and one taken after it.
    std::size_t mealSounds() const {
        return m_audio.starts("sounds/Eating", dw::VoiceKind::OneShot).size() +
               m_audio.starts("sounds/Drinking", dw::VoiceKind::OneShot).size();
    }

    // Selects in the bag whatever panel the action names, since the button belongs to the bag
    // panel. If the bag is hidden, the selection may fall on another panel, and the test of the
    // button then ends the action.
    void consumeButton(const Action& action) {
        if (!select(Action{Kind::ConsumeButton, kBag, action.b})) return;
        // Buttons of a panel are found by their position among its children: 2 closes it, and on
        // the bag 3 consumes and 4 deletes. A change of that order in the scene has to be followed
        // here and in the two other handlers.
        dw::SceneObject* button = gc()._inventory->object().child(3);
        if (!button->activeInHierarchy() || !reachable(*button)) return;
        const std::shared_ptr<Item> selected = gc()._SplitItemSpecfication;
        const std::size_t before = mealSounds();
        // The unit is taken in the frame of the press: the sound says whether one was.
        const glm::vec2 p = at(*button);
        pointer().pointerDown(p);
        pointer().pointerUp(p);
        // The pending meal has to be in place before the frame is stepped, because frames()
        // settles it ahead of the check. click() would step first, so the press is spelled out
        // here. The shared pointer keeps the record readable even if its last unit has just gone.
        if (selected) m_pendingMeal = {selected->itemID, before};
        frames(1);
    }

    void deleteButton(const Action& action) {
        if (!select(Action{Kind::DeleteButton, kBag, action.b})) return;
        dw::SceneObject* button = gc()._inventory->object().child(4);
        if (!button->activeInHierarchy() || !reachable(*button)) return;
        const std::shared_ptr<Item> selected = gc()._SplitItemSpecfication;
        dw::SceneObject* selectedObject = gc()._SplitItemDelete.get();
        // The whole stack leaves the ledger, all 30 units for a stack of 30, and it does so before
        // the click, whose own frame is already checked. Without a live selected object there is
        // nothing to delete and the ledger stays as it is.
        if (selected && selectedObject && !selectedObject->isDestroyPending()) {
            m_expected[selected->itemID] -= selected->itemValue;
        }
        click(*button);
    }

    void use(const Action& action) {
        // The result slot has no grid to pick a stack from, and a use there makes and takes units,
        // so it has bookkeeping of its own.
        if (action.a % kPanelCount == kResultSlot) {
            collectResult();
            return;
        }
        dw::SceneObject* item = stackOf(action.a, action.b);
        if (item) click(*item, dw::PointerButton::Secondary);
    }

    // The crafting result, collected: what it makes and what it takes, by its blueprint.
    void collectResult() {
        dw::SceneObject* slot = canvasChild("Panel - Crafting/ResultSlot");
        if (!slot || !slot->activeInHierarchy() || slot->childCount() == 0) return;
        dw::SceneObject* shown = slot->child(0);
        auto* craft = panel("Panel - Crafting").object().getComponent<CraftSystem>();
        auto* selector = slot->getComponent<CraftResultSlot>();
        if (!shown->activeInHierarchy() || !craft || !selector || !reachable(*shown)) return;
        // Brings possibleItems up to date with what lies in the grid now, so that the selector's
        // index is tested against the current list and not an earlier one.
        craft->ListWithItem();
        if (selector->temp < 0 || static_cast<std::size_t>(selector->temp) >= craft->possibleItems.size()) return;
        const std::shared_ptr<Item> result = craft->possibleItems[static_cast<std::size_t>(selector->temp)];
        Inventory* bag = gc()._inventory.get();
        // Without room for the result the ledger is left alone, yet the click is still made: if
        // ingredients were taken all the same, the next check would report them as lost.
        const bool room = bag->checkIfItem_Exist(result->itemID, result->itemValue) || bag->hasEmptySlot();
        if (room) {
            Totals change;
            change[result->itemID] += result->itemValue;
            for (const Blueprint& blueprint : craft->blueprintDatabase->blueprints) {
                if (blueprint.finalItem != result) continue;
                // The shorter of the two lists sets the number of ingredients. A blueprint that
                // takes 4 of one item and 2 of another for 1 result enters -4, -2 and +1.
                for (std::size_t k = 0; k < std::min(blueprint.ingredients.size(), blueprint.amount.size()); ++k) {
                    change[blueprint.ingredients[k]] -= blueprint.amount[k];
                }
            }
            addTo(m_expected, change);
        }
        click(*shown, dw::PointerButton::Secondary);
    }

    void closeButton(const Action& action) {
        // Modulo 5 leaves out the result slot, which has no grid and no button to close it.
        Inventory* grid = panelOf(action.a % 5);
        if (grid && grid->object().activeInHierarchy() && grid->object().childCount() > 2) {
            click(*grid->object().child(2));
        }
    }

    void storageButton() {
        if (!gc().StorageBox) return;
        gc().PlayerObj->setPosition(gc().StorageBox->position() + glm::vec3(1.5f, 0.0f, 0.0f));
        frames(3);
        dw::SceneObject* button = canvasChild("StorageButton");
        if (button && button->activeInHierarchy()) click(*button);
        // These frames are checked too, so the units must stay whole while the box's stacks pass
        // between its own list and the panel.
        frames(40);
    }

    void nextResult() {
        dw::SceneObject* arrow = canvasChild("Panel - Crafting/RightArrow");
        if (arrow && arrow->activeInHierarchy()) click(*arrow);
    }

    // The ledger changes only when a press starts a job. A press on a station that is not idle
    // leaves it alone, since collecting the output just moves that unit from the station to the
    // bag.
    void station(const Action& action) {
        const auto all = stations();
        if (all.empty()) return;
        const StationRef& chosen = all[action.a % all.size()];
        gc().PlayerObj->setPosition(chosen.handler->object().position() + glm::vec3(1.0f, 0.0f, 0.0f));
        frames(3);
        dw::SceneObject* button = chosen.handler->PickupButton.get();
        if (button && button->activeInHierarchy() && reachable(*button)) {
            // A job starts when its inputs are in the bag; they become the station's one unit.
            const bool fire = chosen.output == kCookedMeat;
            const bool idle = fire ? FireCampHandler::flag : TanningRackHandler::flag;
            const Tally before = tally();
            const Totals& bag = before.byPlace.count("bag") ? before.byPlace.at("bag") : Totals{};
            auto inBag = [&](std::int32_t id) { return bag.count(id) ? bag.at(id) : 0; };
            // Entered before the click, as its frame is checked. A first fire job takes the bag
            // from 1005 wood and 2 meat to 995 and 1, and the cooked meat it adds is found at the
            // station at once.
            if (idle && (fire ? inBag(kWood) >= 10 && inBag(kMeat) >= 1 : inBag(kRawhide) >= 1)) {
                if (fire) {
                    m_expected[kWood] -= 10;
                    m_expected[kMeat] -= 1;
                } else {
                    m_expected[kRawhide] -= 1;
                }
                m_expected[chosen.output] += 1;
            }
            click(*button);
        }
        standAtHome();
    }

    // Saves slot 1 into slot 2 through the pause menu and compares the saves of both by units.
    // This is a test of its own, because the ledger follows only the running game and would not
    // notice a wrong copy.
    void copySlot() {
        dw::SceneObject* pause = canvasChild("Canvess/PauseButton");
        if (!pause || !pause->activeInHierarchy()) return;
        click(*pause);
        frames(200);  // past the pause's advert break
        dw::SceneObject* save = canvasChild("PasueDlg/SaveGame");
        if (save && save->activeInHierarchy()) {
            click(*save);
            if (dw::SceneObject* slot2 = canvasChild("SavePanel/SaveSlot2"); slot2 && slot2->activeInHierarchy()) {
                click(*slot2);
                for (const char* base : {"DataInventory", "DataStorage", "DataEquipment", "DataGround"}) {
                    const std::string mine = dw::prefs().getString(persistence::slotMarker(base, 1));
                    const std::string copy = dw::prefs().getString(persistence::slotMarker(base, 2));
                    if (!same(savedTotals(mine), savedTotals(copy))) {
                        fail(fmt::format("slot 2's {} holds {}, slot 1's {}", base, show(savedTotals(copy)),
                                         show(savedTotals(mine))));
                    }
                }
            }
            if (dw::SceneObject* close = canvasChild("SavePanel/CloseSave"); close && close->activeInHierarchy()) {
                click(*close);
            }
        }
        // Tried whether or not the save panel opened, so that the game does not stay paused for
        // the actions that follow.
        if (dw::SceneObject* resume = canvasChild("PasueDlg/Resume"); resume && resume->activeInHierarchy()) {
            click(*resume);
        }
        frames(30);
    }

    void upgradeBag() {
        // Refuses once the stored level is 2, so however often a list asks for it, the bag does
        // not go beyond that level.
        if (SlotKeys::getInt("BagPack") >= 2) return;
        gc().BagPackIncrease();
        frames(50);
        // Read again so that tally() tells the bag now in use from the ones that should be empty.
        m_bagPanels = bagPanels();
    }

    // --- Leaving and coming back ---------------------------------------------------------------

    // What the store holds for the three saved panels and the stacks the player put down.
    struct Committed {
        Totals bag, box, equipment, ground;
    };
    // Has to be called with the store open and before the scene is entered, since the program may
    // write these keys anew once it runs.
    Committed committed() {
        return {savedTotals(SlotKeys::getString("DataInventory")), savedTotals(SlotKeys::getString("DataStorage")),
                savedTotals(SlotKeys::getString("DataEquipment")), savedTotals(SlotKeys::getString("DataGround"))};
    }

    // The ground no save keeps: the scene's own pickups and the loot, which come back fresh.
    static Totals unkeptGround(const Tally& t) {
        Totals unkept = t.ground;
        addTo(unkept, t.putDown, -1);
        return unkept;
    }

    // Left behind: what lay on the ground that the slot does not keep.
    void leave() { addTo(m_expected, unkeptGround(tally()), -1); }

    // Tests each saved part by itself before the sums, because units that moved from the box to
    // the bag over a restart would leave the sums right.
    void comeBack(const Committed& saved) {
        const Tally t = tally();
        addTo(m_expected, unkeptGround(t));
        auto place = [&](const char* name) { return t.byPlace.count(name) ? t.byPlace.at(name) : Totals{}; };
        // One save stands for the bag, the crafting grid and the hotbar, so the three are added up
        // first: 995 wood in the bag and 10 in the hotbar match a saved 1005.
        Totals bagSide = place("bag");
        addTo(bagSide, place("crafting"));
        addTo(bagSide, place("hotbar"));
        if (!same(bagSide, saved.bag)) {
            fail(fmt::format("after the restart the bag holds {}, the store had {}", show(bagSide), show(saved.bag)));
        } else if (!same(place("box"), saved.box)) {
            fail(fmt::format("after the restart the box holds {}, the store had {}", show(place("box")), show(saved.box)));
        } else if (!same(place("equipment"), saved.equipment)) {
            fail(fmt::format("after the restart the equipment holds {}, the store had {}", show(place("equipment")),
                             show(saved.equipment)));
        } else if (!same(t.putDown, saved.ground)) {
            fail(fmt::format("after the restart the ground holds {} put down, the store had {}", show(t.putDown),
                             show(saved.ground)));
        }
        // Called directly, and so made whatever m_checking says. If one of the comparisons has
        // failed already, its message stays.
        check();
    }

    void reload() {
        dw::SceneObject* pause = canvasChild("Canvess/PauseButton");
        if (!pause || !pause->activeInHierarchy()) return;
        // Taken while the scene still stands, as the ground cannot be counted once it is gone.
        // From here until comeBack() the ledger lacks ground that is still lying there, which is
        // why checks are off in between.
        leave();
        m_checking = false;
        click(*pause);
        frames(200, false);
        if (dw::SceneObject* menu = canvasChild("PasueDlg/MainMenu"); menu && menu->activeInHierarchy()) {
            const glm::vec2 p = at(*menu);
            pointer().pointerDown(p);
            pointer().pointerUp(p);
            // Steps the world directly because frames() would report the end of the gameplay scene
            // as a failure, and here it is what is wanted. The wait is limited to 600 frames.
            for (int i = 0; i < 600 && m_world->scenes().activeSceneName() == "GamePlay"; ++i) {
                m_world->step();
                ++m_frames;
            }
        }
        const Committed saved = committed();
        enterGamePlay();
        m_checking = true;
        comeBack(saved);
    }

    // The ground is counted while the world exists, and the saves are read after the store has
    // been reopened but before launch(). The comparison is thus with what reached the folder, not
    // with what the new program writes.
    void restart() {
        leave();
        endProgram();
        openStore();
        MainMenuController::slotvalue = 1;
        const Committed saved = committed();
        ++m_restarts;
        launch();
        comeBack(saved);
    }

    std::filesystem::path m_folder;
    // Declared before the world, so that members destroyed in reverse order leave the recorders
    // standing until the world is gone.
    dw::RecordingAudioBackend m_audio;
    gameplay::RecordingAds m_ads;
    std::unique_ptr<dw::PreferenceStore> m_store;
    std::unique_ptr<dw::World> m_world;
    std::unique_ptr<dw::PlatformServices> m_services;
    dw::Subscription m_consumed;
    // Raw pointers into the loaded scene, good only until the next scene load and refreshed by
    // enterGamePlay() and upgradeBag().
    std::vector<Inventory*> m_bagPanels;
    glm::vec3 m_home{0.0f};
    // The ledger: the units per id that tally() has to find. It changes when units are made or
    // used up, or when unkept ground is left or found, and not when they merely move.
    Totals m_expected;
    std::string m_failure;
    std::size_t m_frames = 0;
    std::size_t m_restarts = 0;
    // False until the opening balance is taken and during a change of scene, when the panels and
    // the ledger do not match.
    bool m_checking = false;
    std::map<Kind, std::size_t> m_acted;

    // A meal pressed in the frame being played: its sound, if any, says one unit was taken.
    struct PendingMeal {
        std::int32_t id = 0;
        std::size_t soundsBefore = 0;
    };
    std::optional<PendingMeal> m_pendingMeal;
};

} // namespace

// Repeats arithmetic of the handlers, such as a % 9 + 1 for a hotbar key or c % 6 + 1 for a split,
// so a change there has to be made here too.
std::string describe(const Action& action) {
    switch (action.kind) {
    case Kind::Drag:
        return fmt::format("drag {} #{} to {} slot {}{}", kPanelNames[action.a % kPanelCount], action.b,
                           kPanelNames[action.c % kPanelCount], action.d >> 1, action.d & 1 ? " (edge)" : "");
    case Kind::Throw:
    case Kind::Split:
    case Kind::DropButton:
    case Kind::Use:
        return fmt::format("{} {} #{}{}", kindName(action.kind), kPanelNames[action.a % kPanelCount], action.b,
                           action.kind == Kind::Split ? fmt::format(" by {}", action.c % 6 + 1) : "");
    case Kind::ConsumeButton:
    case Kind::DeleteButton:
    case Kind::PickUp:
        return fmt::format("{} #{}", kindName(action.kind), action.b);
    case Kind::HotbarKey:
        return fmt::format("hotbar key {}", action.a % 9 + 1);
    case Kind::PanelKey:
        return fmt::format("key {}", std::array<const char*, 3>{"I", "C", "B"}[action.a % 3]);
    case Kind::CloseButton:
        return fmt::format("close {}", kPanelNames[action.a % 5]);
    case Kind::Station:
        return action.a % 2 == 0 ? "campfire" : "tanning rack";
    case Kind::Wait:
        return fmt::format("wait {} frames", 30 * (action.a % 8 + 1));
    default:
        return kindName(action.kind);
    }
}

std::string describe(const std::vector<Action>& actions) {
    std::string text;
    for (std::size_t i = 0; i < actions.size(); ++i) text += fmt::format("  {:4}: {}\n", i, describe(actions[i]));
    return text;
}

// Writes the raw bytes rather than the reduced choices, one word of five numbers per action, so
// that decode() gives back the same list.
std::string encode(const std::vector<Action>& actions) {
    std::string text;
    for (const Action& a : actions) {
        text += fmt::format("{}{}.{}.{}.{}.{}", text.empty() ? "" : " ", static_cast<int>(a.kind), a.a, a.b, a.c, a.d);
    }
    return text;
}

// Fields missing at the end of a word stay zero, so "3.1" is kind 3 with a = 1 and the rest 0.
// Empty text gives an empty list.
std::vector<Action> decode(const std::string& text) {
    std::vector<Action> actions;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        std::array<int, 5> parts{};
        std::istringstream fields(word);
        std::string field;
        for (std::size_t i = 0; i < parts.size() && std::getline(fields, field, '.'); ++i) parts[i] = std::stoi(field);
        // Kind::Restart serves as the highest valid number. A kind numbered above it would be
        // dropped here without notice until this bound is moved.
        if (parts[0] < 0 || parts[0] > static_cast<int>(Kind::Restart)) continue;
        actions.push_back({static_cast<Kind>(parts[0]), static_cast<std::uint8_t>(parts[1]),
                           static_cast<std::uint8_t>(parts[2]), static_cast<std::uint8_t>(parts[3]),
                           static_cast<std::uint8_t>(parts[4])});
    }
    return actions;
}

// The same seed and count give the same list with the same standard library. The distributions may
// differ between libraries, so the text from encode() is the form to carry a list elsewhere.
std::vector<Action> generate(std::uint64_t seed, std::size_t count) {
    std::mt19937_64 random(seed);
    struct Weighted {
        Kind kind;
        int weight;
    };
    // The weights add up to 854, so a drag comes up in about 35 of 100 actions and a restart about
    // once in 122. New entries need no other change, as the total is summed from the table.
    static constexpr Weighted kMix[] = {
        {Kind::Drag, 300},       {Kind::Throw, 30},        {Kind::PickUp, 60},      {Kind::Split, 50},
        {Kind::DropButton, 30},  {Kind::ConsumeButton, 30}, {Kind::DeleteButton, 12}, {Kind::Use, 90},
        {Kind::HotbarKey, 40},   {Kind::PanelKey, 70},     {Kind::CloseButton, 25}, {Kind::StorageButton, 45},
        {Kind::NextResult, 10},  {Kind::Station, 25},      {Kind::Wait, 20},        {Kind::CopySlot, 3},
        {Kind::UpgradeBag, 2},   {Kind::Reload, 5},        {Kind::Restart, 7},
    };
    int total = 0;
    for (const Weighted& w : kMix) total += w.weight;
    std::uniform_int_distribution<int> pick(0, total - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<Action> actions;
    actions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        int roll = pick(random);
        Kind kind = Kind::Wait;
        // Walks the table, taking off each weight that the roll passes. A roll of 335 leaves 35
        // after Drag and 5 after Throw, which is below 60 and picks PickUp. The roll is below the
        // total, so some entry always matches.
        for (const Weighted& w : kMix) {
            if (roll < w.weight) {
                kind = w.kind;
                break;
            }
            roll -= w.weight;
        }
        // Braces fix the order of evaluation from left to right, so the four bytes are drawn in
        // the same order each time. In a plain call's argument list that order would be open.
        Action action{kind, static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                      static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random))};
        actions.push_back(action);
    }
    return actions;
}

// The active store, services, audio and class values are shared by the whole process, so only one
// play can run at a time.
Outcome play(const std::vector<Action>& actions, const std::filesystem::path& dataFolder) {
    // The game's own lines (the full-bag notices, the island's warnings) would bury the result.
    const bool logging = dw::log::isEnabled();
    dw::log::setEnabled(false);
    Outcome outcome;
    {
        // The inner scope ends the run, teardown included, while logging is still off. The results
        // are copied out before that.
        Run run(dataFolder);
        for (std::size_t i = 0; i < actions.size() && !run.failed(); ++i) {
            run.perform(actions[i]);
            // The index has a meaning only when conserved is false, and shrink() cuts the list by
            // it.
            if (run.failed()) outcome.failedAt = i;
        }
        outcome.conserved = !run.failed();
        outcome.what = run.failure();
        outcome.frames = run.frames();
        outcome.restarts = run.restarts();
        for (const auto& [kind, count] : run.acted()) outcome.acted.emplace_back(kindName(kind), count);
    }
    dw::log::setEnabled(logging);
    return outcome;
}

// Expects a failure that play() reported for this same list. The budget limits the number of
// replays, each of which starts the program afresh, and when it runs out the shortest failing list
// so far is returned.
std::vector<Action> shrink(const std::vector<Action>& actions, const Outcome& failure,
                           const std::filesystem::path& dataFolder, std::size_t budget) {
    // Nothing after the failing action matters.
    std::vector<Action> current(actions.begin(),
                                actions.begin() + static_cast<std::ptrdiff_t>(std::min(failure.failedAt + 1, actions.size())));
    std::size_t plays = 0;
    // Any failure counts, not just the one first reported, so the shortened list may end up
    // failing in another way.
    auto fails = [&](const std::vector<Action>& candidate) {
        ++plays;
        return !play(candidate, dataFolder).conserved;
    };
    // Leave out ever smaller runs of actions while the rest still fails.
    for (std::size_t chunk = std::max<std::size_t>(current.size() / 2, 1); chunk >= 1 && plays < budget;) {
        bool removed = false;
        for (std::size_t start = 0; start < current.size() && plays < budget;) {
            std::vector<Action> candidate = current;
            candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                            candidate.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, candidate.size())));
            // After a removal start stays where it is, because the following actions have moved up
            // to it. An empty list is not tried, as it has no action left to show.
            if (!candidate.empty() && fails(candidate)) {
                current = std::move(candidate);
                removed = true;
            } else {
                start += chunk;
            }
        }
        if (!removed) {
            if (chunk == 1) break;
            chunk /= 2;
        }
    }
    return current;
}

} // namespace conservation
