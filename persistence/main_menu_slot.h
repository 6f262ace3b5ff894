#pragma once

#include <cstdint>

// The main menu's class-wide slot number. Every slot key of the game is formed from it, so it lives
// down here with the keys, below the front end that sets it; the menu's component
// (MainMenuControllerComponent in frontend/main_menu) derives from this class, so the value has
// one owner. Keep this file free of anything above persistence/.
class MainMenuController {
public:
    // The active save slot: 1 or 2 once the menu has started or reset a slot, 0 from program
    // start until then. Never stored; a run that skips the menu plays on the keys ending in "0".
    static inline std::int32_t slotvalue = 0;
};
