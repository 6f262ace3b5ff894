#pragma once

#include "inventory/item_database_list.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dw {
class Image;
class SceneObject;
} // namespace dw
class GameController;
class Inventory;

// What tells one processing station from the other: its inputs, its product and where it keeps
// its progress.
struct StationTable {
    struct Input {
        const char* itemName;
        std::int32_t amount;
        std::int32_t GameController::*tally;  // the resource counter that must reach amount
    };
    std::vector<Input> inputs;
    std::int32_t outputID = 0;
    const char* progressKey = "";         // slot key (float): exists while a job runs or its unit waits
    std::size_t buttonChild = 0;          // the station's button under the object tagged "PickupButton"
    bool showsFire = false;               // child 1 of the station burns while a job runs
    float saveDelay = 1.0f;               // seconds from the start of a job to saving the bag
    std::size_t missingInputsChild = 0;   // message children of the station's notification panel
    std::size_t outputChild = 0;
    bool countsLeather = false;           // the product counts towards the leather task
};

// A built structure that turns inputs into one unit of product over about a thousand frames.
// The station object's child 0 is its progress display, shown while a job runs and while the
// player is near; the station's button (see StationTable::buttonChild) calls CookedItem.
// Progress is stored every frame, so a job cut short by leaving the scene resumes at the next
// start in the same slot; the inputs are taken when the job starts and never given back.
class StationHandler : public dw::Component {
public:
    static constexpr float kFillStep = 0.001f;     // per rendered frame
    static constexpr float kNearDistance = 3.0f;    // the button shows within this
    static constexpr float kFarDistance = 4.0f;     // and hides while crossing out to this
    static constexpr float kOutputDelay = 1.0f;
    // How often a unit waiting for room in a full bag tries again.
    static constexpr float kOutputRetry = 1.0f;
    static constexpr float kMessageTime = 2.0f;

    dw::Ref<dw::SceneObject> _player;           // found by the tag "Player" at start
    dw::Ref<dw::SceneObject> PickupButton;      // found at start
    float distance = 0.0f;                      // from the station to the player, every frame
    dw::Ref<Inventory> _inventory;              // the player's bag, taken at start
    std::shared_ptr<ItemDataBaseList> itemDatabase;  // "ItemDatabase" when the scene left it empty
    dw::Ref<dw::Image> cookfill;                // the progress bar
    dw::Ref<GameController> gamecontrollerprop;
    dw::Ref<dw::SceneObject> ItemCraftNotificationdlg;  // its children are the messages
    std::vector<std::string> listitem;
    std::vector<std::int32_t> listitemamount;

    // The station button: starts a job when the inputs are in the bag, else says what is missing.
    // Ignored while a job runs.
    void CookedItem();
    // One frame of progress after another until the bar is full.
    dw::Routine CraftButtonFill();
    // Hands out the product. Until it is in the bag the unit stays the station's: the station
    // stays busy and its progress key full, so a scene left meanwhile hands it out at the next
    // start; with the bag full it tries again every kOutputRetry seconds. Only a unit the player
    // received counts towards the leather task.
    void additem();
    // Rebuilds and stores the bag after the inputs left it.
    void SaveDataAfterDel();
    // Hides the notification panel and every message in it.
    void ErrorDlg();

    // The job's progress, 0 to 1 (also shown by cookfill).
    float progress() const { return m_fill; }

protected:
    explicit StationHandler(StationTable table) : m_table(std::move(table)) {}

    // The class-wide pair of the concrete station: a job may be started, the button may show.
    virtual bool& jobFlag() = 0;
    virtual bool& buttonFlag() = 0;

    void onStart() override;
    void onUpdate() override;

private:
    GameController* controller() const;
    Inventory* bag() const;
    bool inputsPresent(const GameController& gc) const;
    void setFill(float fill);
    void showChild(std::size_t index, bool shown);
    void showMessage(std::size_t child);
    void findSceneParts();
    void keepOutput(GameController* gc);

    StationTable m_table;
    float m_fill = 0.0f;
    bool m_fullBagSaid = false;
    dw::ScopedSubscription m_buttonClick;
};
