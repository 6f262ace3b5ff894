#pragma once

namespace world {

// Puts the class-wide values of this subsystem back to their program-start state (the blood
// overlay's amounts, the aim rig's shot permission, the loot's item database). Only a fresh
// program start does this in the game; tests call it between cases.
void resetClassValues();

} // namespace world
