#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace dw {
class SceneObject;
class Text;
} // namespace dw

// The in-game save panel: copies the active slot's progress into slot 1 or 2 and shows when each
// slot was last saved into. Play carries on in the active slot whichever slot is written.
//
// The three references are the gameplay controller's own save-panel parts (its SaveSlot1_Text,
// SaveSlot2_Text and SaveGameLoading); the scene hands them over, since this layer cannot see the
// controller. An absent reference is skipped.
class SavedGame : public dw::Component {
public:
    dw::Ref<dw::Text> SaveSlot1_Text;
    dw::Ref<dw::Text> SaveSlot2_Text;
    dw::Ref<dw::SceneObject> SaveGameLoading;  // shown for a second after each save

    // Copies the active slot into slot (1 or 2; another number is written too but shown nowhere),
    // marks it used now and shows the saving indicator.
    void SaveSlotsData(std::int32_t slot);

    // One key of the active slot into slot, with that value type (see persistence/save_slots.h).
    void setIntValue(std::string_view id, std::int32_t slot);
    void setStringValue(std::string_view id, std::int32_t slot);
    void setFloatValue(std::string_view id, std::int32_t slot);

    // Hides the saving indicator after a second of game time.
    dw::Routine LoadFun();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void showSlotTime(std::int32_t slot);
    std::optional<dw::RoutineId> m_hiding;
};
