#pragma once

// How the gameplay scene puts the processing stations together.
//
//   station object (Campfire / TanningRack)   FireCampHandler / TanningRackHandler
//     0 "Progress"                            shown while a job runs and while the player is near
//     1 "Fire"                                campfire only: burns while a job runs
//
//   object tagged "PickupButton" (kept shown)
//     1                                       the campfire's button (dw::Button), hidden at start
//     2                                       the tanning rack's button (dw::Button), hidden at start
//
//   the station's notification panel          hidden; its children are the messages, all hidden:
//     0                                       the inputs are missing
//     4                                       cooked meat is in the bag (campfire)
//     5                                       leather is in the bag (tanning rack)
//
// The handlers find the player (tag "Player") and their button when they start, and press their
// button themselves: do not bind CookedItem to it again.

#include <string>

namespace dw {
class Image;
class SceneObject;
} // namespace dw
class FireCampHandler;
class GameController;
class TanningRackHandler;

namespace stations {

struct StationParts {
    dw::Image* cookfill = nullptr;                 // the progress bar
    dw::SceneObject* notificationPanel = nullptr;  // the station's own messages
};

// Adds the handler to the station object, creating the "Progress" child (and the campfire's
// "Fire") at the front of its children when they are not there yet, hidden. The bar starts
// empty. Call it inside the scene's construction scope, before the station first shows.
FireCampHandler& attachCampfire(dw::SceneObject& campfire, GameController& controller, const StationParts& parts);
TanningRackHandler& attachTanningRack(dw::SceneObject& rack, GameController& controller, const StationParts& parts);

// Puts the class-wide values of the stations back to their program-start state; tests call it
// between cases.
void resetClassValues();

} // namespace stations
