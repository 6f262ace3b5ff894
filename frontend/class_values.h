#pragma once

namespace frontend {

// Puts the class-wide values of the front end back to their program-start state. Only a fresh
// program start does this in the game; tests call it between cases.
void resetClassValues();

} // namespace frontend
