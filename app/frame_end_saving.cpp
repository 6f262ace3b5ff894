#include "app/frame_end_saving.h"

#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"

namespace app {

FrameEndSaving::FrameEndSaving(dw::World& world)
    : m_world(world), m_loadsSeen(world.scenes().loadsCompleted()), m_wasPaused(world.time().timeScale == 0.0f) {}

void FrameEndSaving::atFrameEnd() {
    const int loads = m_world.scenes().loadsCompleted();
    const bool paused = m_world.time().timeScale == 0.0f;
    // The old scene's last writes (its objects' destruction included) are in the store by now.
    const bool sceneChanged = loads != m_loadsSeen;
    const bool pausedNow = paused && !m_wasPaused;
    m_loadsSeen = loads;
    m_wasPaused = paused;
    if (!dw::hasActivePreferenceStore()) return;
    if (sceneChanged || pausedNow || m_flushDue) {
        m_flushDue = false;
        ++m_flushes;
        dw::prefs().flush();
        return;
    }
    dw::prefs().commitFrame();
}

} // namespace app
