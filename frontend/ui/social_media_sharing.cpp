/*
 * Hands both fields unchanged to the platform's sharing service, or only logs when no services are
 * active.
 */
#include "frontend/ui/social_media_sharing.h"

#include "platform/engine/log.h"
#include "platform/services/platform_services.h"

void SocialMedia_Sharing::ShareOnAllAppsInstalled() {
    if (!dw::hasActiveServices()) {
        dw::log::error("SocialMedia_Sharing: no services installed; nothing is shared");
        return;
    }
    dw::services().sharing().shareText(_name, AppstoreLink);
}
