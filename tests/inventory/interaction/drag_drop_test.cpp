/*
 * Checks what a drop does to the stacks on the bag, storage, equipment, hotbar, crafting result
 * and open world, by driving real pointer gestures. The usual path is to open a panel, write
 * stacks into it with fill, step the world, drag, step again, and read the slots back as text
 * through firstSlots. Saving is checked separately, by reading the values under DataInventory and
 * DataStorage. Expectations come after the closing step, so they describe the state a frame
 * settles on and not the middle of a drop.
 */
#include "interaction_fixture.h"

#include "persistence/slot_keys.h"

namespace {

// Turns the first n slots into the text form that fill takes, so a test can state both sides of a
// move alike: an empty first slot and nine logs in the second give "-, Log 9". A slot whose holder
// has no item also reads "-". A grid with fewer than n slots gives a shorter text instead of
// failing.
std::string firstSlots(const Inventory& grid, std::size_t n) {
    std::string text;
    const auto slots = grid.slots();
    for (std::size_t i = 0; i < n && i < slots.size(); ++i) {
        // Testing the text instead of the index is enough, because each slot adds at least one
        // character, the "-" of an empty one.
        if (!text.empty()) text += ", ";
        ItemOnObject* holder = Inventory::itemIn(*slots[i]);
        text += (holder && holder->item) ? holder->item->itemName + " " + std::to_string(holder->item->itemValue) : "-";
    }
    return text;
}

// One row of the stack rules. The row text serves only as the message of a failed check, while
// before and after use the form that firstSlots produces.
struct StackCase {
    const char* row;
    const char* before;  // slot 1 is dragged onto slot 2
    const char* after;
};

// WithParamInterface adds the parameter to an existing fixture. TestWithParam would bring in a
// second ::testing::Test base beside the one InteractionTest already has.
class StackRules : public InteractionTest, public ::testing::WithParamInterface<StackCase> {};

} // namespace

// The stack rules of a drop onto another item in the bag ("Log" stacks to 10).
TEST_P(StackRules, ResolveTheTwoStacks) {
    // The cases run through one body, each with a newly set up interface, so no row depends on the
    // stacks another row left behind.
    const StackCase& c = GetParam();
    hud.bag->openInventory();
    fill(*hud.bag, c.before);
    world().step();
    drag(*itemAt(*hud.bag, 0), *itemAt(*hud.bag, 1));
    world().step();
    EXPECT_EQ(firstSlots(*hud.bag, 2), c.after) << c.row;
    // The text describes a slot by a single item, so a second object left in a slot could go
    // unnoticed there. Counting children catches a swap or merge that put two items into one slot.
    for (dw::SceneObject* s : hud.bag->slots()) EXPECT_LE(s->childCount(), 1u);
    // A dragged item that was not handed back to a slot would still hang in the dragging layer
    // after the drop.
    EXPECT_EQ(hud.draggingLayer->childCount(), 0u);
}

// With a limit of 10, 4 + 5 = 9 fits, so the target takes all and the source slot empties. 6 + 5 =
// 11 does not fit, so the target fills to 10 and 1 stays behind. When exactly one stack is already
// full, the full one ends in slot 1 whichever way the drag went: a full source stays put, a full
// target changes places. Different items swap whatever their amounts.
INSTANTIATE_TEST_SUITE_P(TableA, StackRules,
                         ::testing::Values(StackCase{"merge", "Log 4, Log 5", "-, Log 9"},
                                           StackCase{"overflow", "Log 6, Log 5", "Log 1, Log 10"},
                                           StackCase{"full against partial", "Log 10, Log 3", "Log 10, Log 3"},
                                           StackCase{"partial onto full", "Log 3, Log 10", "Log 10, Log 3"},
                                           StackCase{"full onto full", "Log 10, Log 10", "Log 10, Log 10"},
                                           StackCase{"different items", "Wood 7, Stone 2", "Stone 2, Wood 7"}));

TEST_F(InteractionTest, ReleaseOverTheWorldThrowsTheWholeStackAndSavesTheBag) {
    // A position away from the origin shows that the pickup lands relative to the player and not
    // at a fixed place.
    player->setPosition({3.0f, 0.0f, 4.0f});
    hud.bag->openInventory();
    fill(*hud.bag, "Log 6, Stone 2");
    world().step();
    dragTo(at(*itemAt(*hud.bag, 0)), overTheWorld());
    world().step();

    EXPECT_EQ(pickups(), std::vector<std::string>{"Log 6"});
    PickUpItem* pickup = world().findComponent<PickUpItem>(true);
    // Fatal on purpose, because the checks below dereference the pickup.
    ASSERT_TRUE(pickup);
    EXPECT_EQ(pickup->object().name(), "Log");
    // The stack lands two units from the player along z, from 4 to 2, with x and y unchanged.
    EXPECT_EQ(pickup->object().position(), glm::vec3(3.0f, 0.0f, 2.0f));
    EXPECT_EQ(firstSlots(*hud.bag, 2), "-, Stone 2");
    // The bag must have been saved after the throw: the value still names the stone that stayed
    // and no longer the log that left.
    const std::string saved = persistence::SlotKeys::getString("DataInventory");
    EXPECT_NE(saved.find("Stone"), std::string::npos);
    EXPECT_EQ(saved.find("Log"), std::string::npos);
}

// The saved value keeps only the order of the stacks, so a move that keeps the order writes
// nothing.
TEST_F(InteractionTest, MovingWithinTheBagWritesNothing) {
    hud.bag->openInventory();
    fill(*hud.bag, "Log 6");
    world().step();
    // Filling and stepping may already have saved the bag. Removing the key just before the drag
    // means that its presence afterwards could only come from the move itself.
    persistence::SlotKeys::remove("DataInventory");
    drag(*itemAt(*hud.bag, 0), slot(*hud.bag, 3));
    world().step();
    EXPECT_EQ(firstSlots(*hud.bag, 4), "-, -, -, Log 6");
    EXPECT_FALSE(persistence::SlotKeys::has("DataInventory"));
}

TEST_F(InteractionTest, ARimOfAnOccupiedSlotCountsAsItsItem) {
    hud.bag->openInventory();
    fill(*hud.bag, "Wood 7, Stone 2");
    world().step();
    const float pixelsPerUnit = 1.5f;
    // The offset is 23.5 interface units, or 35.25 pixels at 1.5 pixels per unit, to the right of
    // the slot's centre. That is near the slot's edge, past the item drawn inside it.
    const glm::vec2 rim = at(slot(*hud.bag, 1)) + glm::vec2(23.5f * pixelsPerUnit, 0.0f);
    // Guards the premise: the pointer must hit the slot itself here. If a layout change made it
    // hit the item, the drop would be an ordinary item-on-item swap and the test would prove
    // nothing about the rim.
    ASSERT_EQ(pointer().hitAt(rim), &slot(*hud.bag, 1));
    dragTo(at(*itemAt(*hud.bag, 0)), rim);
    world().step();
    EXPECT_EQ(firstSlots(*hud.bag, 2), "Stone 2, Wood 7");
    EXPECT_EQ(slot(*hud.bag, 1).childCount(), 1u);
}

TEST_F(InteractionTest, BagToStorageBoxAndBackSavesBothAtOnce) {
    storageBox->openstorage();
    // The fixture sets a delay of 0.5 before the box opens, so 0.6 is just enough for the panel to
    // be up before anything is dragged to it.
    advance(0.6f);
    fill(*hud.bag, "Log 6, Stone 2");
    world().step();
    drag(*itemAt(*hud.bag, 0), slot(*hud.storage, 0));
    world().step();
    EXPECT_EQ(firstSlots(*hud.storage, 1), "Log 6");
    // Both values are read after one step, so neither panel may put its save off to a later frame.
    // Otherwise the log could be in both saved values or in neither.
    std::string inventorySaved = persistence::SlotKeys::getString("DataInventory");
    std::string storageSaved = persistence::SlotKeys::getString("DataStorage");
    EXPECT_EQ(inventorySaved.find("Log"), std::string::npos);
    EXPECT_NE(inventorySaved.find("Stone"), std::string::npos);
    EXPECT_NE(storageSaved.find("Log"), std::string::npos);

    drag(*itemAt(*hud.storage, 0), slot(*hud.bag, 4));
    world().step();
    EXPECT_EQ(firstSlots(*hud.bag, 5), "-, Stone 2, -, -, Log 6");
    inventorySaved = persistence::SlotKeys::getString("DataInventory");
    storageSaved = persistence::SlotKeys::getString("DataStorage");
    EXPECT_NE(inventorySaved.find("Log"), std::string::npos);
    // An emptied box must be written as an empty list. Skipping the write would leave the log in
    // the saved box as well as in the bag.
    EXPECT_EQ(storageSaved, R"({"Items":[]})");
}

// The result slot shows what can be crafted and takes no stacks, so the log returns to the slot it
// came from.
TEST_F(InteractionTest, ADropOnTheCraftingResultGoesBack) {
    hud.bag->openInventory();
    hud.craft->openInventory();
    fill(*hud.bag, "Log 6");
    world().step();
    drag(*itemAt(*hud.bag, 0), *hud.resultSlot);
    world().step();
    EXPECT_EQ(firstSlots(*hud.bag, 1), "Log 6");
    EXPECT_EQ(hud.resultSlot->childCount(), 1u);  // only the result display
}

TEST_F(InteractionTest, PressingAnItemShowsTheButtonsItsKindAllows) {
    hud.bag->openInventory();
    fill(*hud.bag, "Apple 3, Log 2");
    world().step();
    click(*itemAt(*hud.bag, 0));
    EXPECT_TRUE(hud.consumeButton->activeSelf());
    EXPECT_TRUE(hud.deleteButton->activeSelf());
    // Compares pointers, not contents: the pressed stack's own Item must be the one recorded,
    // since an equal copy would fail here.
    EXPECT_EQ(DragItem::temp, stackAt(*hud.bag, 0));
    click(*itemAt(*hud.bag, 1));
    EXPECT_FALSE(hud.consumeButton->activeSelf());
    EXPECT_TRUE(hud.deleteButton->activeSelf());
}

TEST_F(InteractionTest, EquipmentSlotsTakeOnlyTheirCategory) {
    hud.bag->openInventory();
    hud.equipment->openInventory();
    fill(*hud.bag, "Ring");
    world().step();
    // The refused drop comes first so that the empty event list proves a ring in the wrong slot
    // was not even briefly announced as worn.
    drag(*itemAt(*hud.bag, 0), slot(*hud.equipment, 2));  // a Chest slot
    world().step();
    EXPECT_EQ(firstSlots(*hud.bag, 1), "Ring 1");
    EXPECT_TRUE(events.empty());

    drag(*itemAt(*hud.bag, 0), slot(*hud.equipment, 3));  // the Ring slot
    world().step();
    EXPECT_EQ(firstSlots(*hud.equipment, 4), "-, -, -, Ring 1");
    EXPECT_EQ(events, std::vector<std::string>{"equip Ring"});
}

TEST_F(InteractionTest, AnEquippedHelmetDroppedOnABagHelmetTradesPlaces) {
    hud.bag->openInventory();
    hud.equipment->openInventory();
    fill(*hud.bag, "Helmet");
    fill(*hud.equipment, "Cap");
    world().step();
    drag(*itemAt(*hud.equipment, 0), *itemAt(*hud.bag, 0));
    world().step();
    // The order matters to listeners: a drag takes the old piece off before the new one goes on. A
    // secondary click on a cap in the bag announces the two the other way round, which
    // item_actions_test.cpp checks.
    EXPECT_EQ(events, (std::vector<std::string>{"unequip Cap", "equip Helmet"}));
    EXPECT_EQ(firstSlots(*hud.bag, 1), "Cap 1");
    EXPECT_EQ(firstSlots(*hud.equipment, 1), "Helmet 1");
}

TEST_F(InteractionTest, TheHotbarMirrorsItsItemsIntoTheBag) {
    hud.bag->openInventory();
    fill(*hud.bag, "Log 6, Stone 2");
    world().step();
    drag(*itemAt(*hud.bag, 0), slot(*hud.hotbar, 0));
    world().step();
    EXPECT_EQ(firstSlots(*hud.hotbar, 1), "Log 6");
    EXPECT_EQ(firstSlots(*hud.bag, 2), "Log 6, Stone 2");
    dw::SceneObject* inHotbar = itemAt(*hud.hotbar, 0);
    dw::SceneObject* mirror = itemAt(*hud.bag, 0);
    // The link runs both ways, so a change made to either copy can reach the other. Checking one
    // direction only would miss a half-made pair.
    EXPECT_EQ(inHotbar->getComponent<ConsumeItem>()->duplication.get(), mirror);
    EXPECT_EQ(mirror->getComponent<ConsumeItem>()->duplication.get(), inHotbar);

    // Moving it along the bar keeps the one mirror.
    drag(*inHotbar, slot(*hud.hotbar, 4));
    world().step();
    EXPECT_EQ(firstSlots(*hud.hotbar, 5), "-, -, -, -, Log 6");
    // Refreshes the list from the slots before counting. The log's mirror and the stone make 2,
    // and a second mirror would make it 3.
    hud.bag->updateItemList();
    EXPECT_EQ(hud.bag->ItemsInInventory.size(), 2u);
}

TEST_F(InteractionTest, AHotbarItemWithNoRoomForAMirrorStaysAsItIs) {
    hud.bag->openInventory();
    // Twenty-five single stones fill the 5 by 5 bag, so no slot is left for a mirror.
    fill(*hud.bag, "Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, "
                   "Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, Stone 1, "
                   "Stone 1, Stone 1, Stone 1, Stone 1, Stone 1");
    fill(*hud.hotbar, "Log 4");
    world().step();
    drag(*itemAt(*hud.hotbar, 0), slot(*hud.hotbar, 2));
    world().step();
    EXPECT_EQ(firstSlots(*hud.hotbar, 3), "-, -, Log 4");
    // With the bag full the item must still move along the bar, unlinked, and nothing in the bag
    // may be replaced to make room.
    EXPECT_FALSE(itemAt(*hud.hotbar, 2)->getComponent<ConsumeItem>()->duplication);
    EXPECT_EQ(hud.bag->getItemObjectByName(*m_database->getItemByName("Log")), nullptr);
}

TEST_F(InteractionTest, AMergeOntoAHotbarStackKeepsItsMirrorInStep) {
    hud.bag->openInventory();
    fill(*hud.bag, "Log 4, Log 3");
    world().step();
    drag(*itemAt(*hud.bag, 0), slot(*hud.hotbar, 0));
    world().step();
    ASSERT_EQ(firstSlots(*hud.bag, 2), "Log 4, Log 3");  // the first is now the mirror
    // The second bag stack, 3 logs, goes onto the hotbar's 4. The hotbar then holds 7, the mirror
    // in the first bag slot must follow to 7, and the source slot empties.
    drag(*itemAt(*hud.bag, 1), *itemAt(*hud.hotbar, 0));
    world().step();
    EXPECT_EQ(firstSlots(*hud.hotbar, 1), "Log 7");
    EXPECT_EQ(firstSlots(*hud.bag, 2), "Log 7, -");
}

// While a stack is being dragged its slot is still its own: a stack given meanwhile (a station's
// unit, a pickup) goes elsewhere, and the dragged one comes back to a slot of its own.
TEST_F(InteractionTest, AStackGivenDuringADragDoesNotTakeTheDraggedStacksSlot) {
    hud.bag->openInventory();
    fill(*hud.bag, "Log 6, Stone 2");
    world().step();
    const glm::vec2 from = at(*itemAt(*hud.bag, 0));
    // The gesture is spelled out instead of using drag, because the stack has to be given between
    // the press and the release.
    pointer().pointerDown(from);
    pointer().pointerMove(from + glm::vec2(40.0f, 0.0f));
    world().step();
    ASSERT_EQ(itemAt(*hud.bag, 0), nullptr) << "the stack is in the hand";
    // Id 45 is Wood. The slot under the dragged log has no child at this moment and looks free,
    // yet the wood must go to the third slot, or the log would have no place to return to.
    ASSERT_EQ(hud.bag->addWithMerge(45, 3), Inventory::AddOutcome::Placed);
    pointer().pointerUp(from);
    world().step();
    EXPECT_EQ(firstSlots(*hud.bag, 3), "Log 6, Stone 2, Wood 3");
    for (dw::SceneObject* s : hud.bag->slots()) EXPECT_LE(s->childCount(), 1u) << "slot " << s->name();
}
