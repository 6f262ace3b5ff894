#pragma once

namespace frontend_ui {

// Puts the class-wide values of the interface utilities back to their program-start state.
// Only a fresh program start does this in the game; tests call it between cases.
void resetClassValues();

} // namespace frontend_ui
