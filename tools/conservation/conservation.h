#pragma once
// Item conservation, played: long seeded sequences of player actions in the GamePlay scene,
// through pointer events and keys, with scene reloads and program restarts on one data folder.
// After every frame, for every item, what lies in all panels, in the world and in the stations,
// plus what was eaten, deleted or crafted away, less what was made, equals what there was at the
// start; after every restart the rebuilt panels, and the stacks the player had put on the ground,
// hold exactly what the store had committed.
//
//     const auto actions = conservation::generate(seed, 3000);
//     const conservation::Outcome outcome = conservation::play(actions, dataFolder);
//     if (!outcome.conserved) report(conservation::shrink(actions, outcome, dataFolder));
//
// The tests run a few thousand actions; tools/conservation's program runs as many as asked.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace conservation {

// What the player does. Panels and stacks are named by small numbers that are resolved against
// the scene when the action is played (the k-th stack of the bag, slot n of the box), so any
// part of a list can be played alone: an action with nothing to act on does nothing.
enum class Kind : std::uint8_t {
    Drag,           // a stack of panel a onto slot c of panel b (d: onto the slot's middle or its edge)
    Throw,          // a stack of panel a released over the world
    PickUp,         // walk to the b-th stack on the ground and press the pickup button
    Split,          // select a stack of panel a, raise the split count c times, split
    DropButton,     // select a stack of panel a, press Drop
    ConsumeButton,  // select a stack of the bag, press its consume button
    DeleteButton,   // select a stack of the bag, press its delete button
    Use,            // secondary click on a stack of panel a (equip, take off, eat; the result slot collects)
    HotbarKey,      // key a + 1
    PanelKey,       // I, C or B (a)
    CloseButton,    // the close button of panel a
    StorageButton,  // walk to the box and press its button
    NextResult,     // the crafting grid's right arrow
    Station,        // walk to the campfire (a even) or the tanning rack and press its button
    Wait,           // let 30 * (a + 1) frames pass
    CopySlot,       // pause, save into slot 2, close the panel, resume
    UpgradeBag,     // the larger backpack (once)
    Reload,         // leave the scene and come back
    Restart,        // quit the program and start it again on the same data folder
};

struct Action {
    Kind kind = Kind::Wait;
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    std::uint8_t c = 0;
    std::uint8_t d = 0;
};

std::string describe(const Action& action);
std::string describe(const std::vector<Action>& actions);
// A list as one line of numbers ("0.3.17.2.82 9.1.0.0.0"), and back; for replaying a failure.
std::string encode(const std::vector<Action>& actions);
std::vector<Action> decode(const std::string& text);

// count actions drawn from the seed; restarts and reloads come every so often among them.
std::vector<Action> generate(std::uint64_t seed, std::size_t count);

struct Outcome {
    bool conserved = true;
    // The action during whose frames the totals first disagreed, and how.
    std::size_t failedAt = 0;
    std::string what;
    std::size_t frames = 0;
    std::size_t restarts = 0;
    // How many actions of each kind found something to act on.
    std::vector<std::pair<std::string, std::size_t>> acted;
};

// Plays the actions from the fixed starting position on a fresh data folder (emptied first).
Outcome play(const std::vector<Action>& actions, const std::filesystem::path& dataFolder);

// A shorter list that still fails, found by playing parts of actions (at most budget plays).
std::vector<Action> shrink(const std::vector<Action>& actions, const Outcome& failure,
                           const std::filesystem::path& dataFolder, std::size_t budget = 200);

} // namespace conservation
