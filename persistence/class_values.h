#pragma once

namespace persistence {

// Puts the class-wide values of this subsystem back to their program-start state: the active
// slot number and the registered DataStorage. Only a fresh program start does this in the game;
// tests call it between cases.
void resetClassValues();

} // namespace persistence
