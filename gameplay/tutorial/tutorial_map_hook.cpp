/*
 * Subscribes to the minimap on its own object at creation and passes a full-map toggle to at most
 * one tutorial handler.
 */
#include "gameplay/tutorial/tutorial_map_hook.h"

#include "gameplay/tutorial/tutorial_handler.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/kits/minimap/minimap.h"

using persistence::SlotKeys;

void TutorialMapHook::onCreate() {
    auto* minimap = object().getComponent<dw::minimap::Minimap>();
    if (!minimap) {
        dw::log::error("TutorialMapHook on \"{}\": no minimap on this object; the map step will not advance",
                       object().name());
        return;
    }
    m_toggled = minimap->fullMapToggled.subscribeScoped([this] { onToggled(); });
}

void TutorialMapHook::onToggled() {
    auto* minimap = object().getComponent<dw::minimap::Minimap>();
    if (!minimap || !minimap->stepFlag || SlotKeys::getInt("Mission") != 1 || SlotKeys::has("Tutorial1")) {
        return;
    }
    for (const dw::Ref<TutorialHandler>& step : mapSteps) {
        if (TutorialHandler* handler = step.get(); handler && handler->enabled()) {
            // Lowered before the call because MapButtonNExt raises it again; the other order would
            // leave it down and block the next toggle. Returning after one handler keeps a single
            // toggle from advancing several steps.
            minimap->stepFlag = false;
            handler->MapButtonNExt();
            return;
        }
    }
}
