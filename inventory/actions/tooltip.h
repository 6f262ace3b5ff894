#pragma once

#include "inventory/item.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <memory>

namespace dw {
class Image;
class Text;
} // namespace dw

// The one tooltip panel (tagged "Tooltip"): child 0 its background, child 1 the icon, child 2
// the name, child 3 the description. It starts hidden.
class Tooltip : public dw::Component {
public:
    std::shared_ptr<Item> item;
    // How much higher the tooltip sits over the hotbar.
    std::int32_t tooltipHeight = 0;
    dw::Ref<dw::Text> tooltipTextName;
    dw::Ref<dw::Text> tooltipTextDesc;
    dw::Ref<dw::Image> tooltipImageIcon;

    // Layout settings of the panel's look; only the layout tools read them.
    std::int32_t tooltipWidth = 150;
    std::int32_t tooltipIconPosX = 0;
    std::int32_t tooltipIconPosY = 0;
    std::int32_t tooltipIconSize = 50;
    std::int32_t tooltipNamePosX = 0;
    std::int32_t tooltipNamePosY = 0;
    std::int32_t tooltipDescPosX = 0;
    std::int32_t tooltipDescPosY = 0;
    std::int32_t tooltipDescSizeX = 150;
    std::int32_t tooltipDescSizeY = 60;
    bool showTooltipIcon = true;
    bool showTooltipName = true;
    bool showTooltipDesc = true;

    // Shows the background, icon, name and description of item.
    void activateTooltip();
    void deactivateTooltip();
    bool isShown() const;

protected:
    void onStart() override;

private:
    void takeParts();
};
