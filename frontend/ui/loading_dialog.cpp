#include "frontend/ui/loading_dialog.h"

#include <string>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/services/platform_services.h"
#include "platform/ui/image.h"

namespace {

constexpr const char* kShowInter = "showinter";
constexpr const char* kLoadingFalse = "loadingfalse";

bool internetReachable() { return dw::hasActiveServices() && dw::services().connectivity().isReachable(); }

} // namespace

void LoadingDialog::onEnable() {
    const int picture = world().random().range(1, kLoadingPictures + 1);
    if (dw::SceneObject* loading = Loading.get()) {
        if (dw::Image* image = loading->getComponent<dw::Image>()) image->setSprite("Loading/" + std::to_string(picture));
        loading->setActive(true);
    }
    if (internetReachable()) scheduleCall(kShowInter, m_advertDelay, [this] { showinter(); });
    scheduleCall(kLoadingFalse, kLoadingSeconds, [this] { loadingfalse(); });
}

void LoadingDialog::onDisable() {
    // Left before its opening finished: stopping game time now would freeze a game with no
    // dialog left to restart it.
    cancelCall(kShowInter);
    cancelCall(kLoadingFalse);
    if (dw::SceneObject* loading = Loading.get()) loading->setActive(false);
}

void LoadingDialog::loadingfalse() {
    if (dw::SceneObject* loading = Loading.get()) loading->setActive(false);
    world().setTimeScale(0.0f);
}
