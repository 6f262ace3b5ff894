#pragma once

namespace ads {

// Puts the class-wide values of the advertising code back to their program-start state. Only a
// fresh program start does this in the game; tests call it between cases.
void resetClassValues();

} // namespace ads
