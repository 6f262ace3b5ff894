#pragma once

namespace inventory {

// Puts the class-wide values of the items and inventory subsystem back to their program-start
// state: the five shared grid events lose their subscribers, the storage save switch is on again,
// no stack is selected, no host is installed and the saved values forget their containers. Only a fresh program start does this in the game; tests call it
// between cases.
void resetClassValues();

} // namespace inventory
