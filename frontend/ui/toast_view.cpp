/*
 * Polls the platform's list of toasts each frame and compares its length with m_seen to notice new
 * ones. A new notice restarts the countdown in m_showFor, and the notice object hides when that
 * runs out.
 */
#include "frontend/ui/toast_view.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/services/platform_services.h"
#include "platform/ui/text.h"

void ToastView::onStart() {
    // Notices from before this scene were shown where they were made.
    if (dw::hasActiveServices()) m_seen = dw::services().toasts().shown().size();
}

void ToastView::onUpdate() {
    dw::Text* text = label.get();
    dw::SceneObject* shownOn = notice.get();
    if (!text || !shownOn || !dw::hasActiveServices()) return;
    const auto& shown = dw::services().toasts().shown();
    if (shown.size() < m_seen) m_seen = shown.size();  // the list was cleared
    if (shown.size() > m_seen) {
        // Several toasts added since the last frame count as one change: only the newest is shown.
        m_seen = shown.size();
        text->setText(shown.back());
        shownOn->setActive(true);
        m_showFor = kShortSeconds;
        return;
    }
    // Zero or less means no countdown is running, so the notice is hidden once, not every frame.
    if (m_showFor > 0.0f) {
        m_showFor -= world().time().unscaledDeltaTime;
        if (m_showFor <= 0.0f) shownOn->setActive(false);
    }
}
