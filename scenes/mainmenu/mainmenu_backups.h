#pragma once

#include "scenes/mainmenu/menu_maker.h"

namespace scenes::mainmenu_parts {

// The backups dialog, hidden, and the "Backups" button of the slot choice that opens it.
void buildBackups(MenuMaker& make, dw::SceneObject& canvas, MainMenuControllerComponent& c);

} // namespace scenes::mainmenu_parts
