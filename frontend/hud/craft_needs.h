#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class Image;
class Text;
} // namespace dw

namespace frontend::hud {

// Says what the crafting panel's four numbers count: above each, the picture of the item whose
// stock it shows for the chosen recipe, and below it how many the recipe takes ("of 5").
class CraftNeeds : public dw::Component {
public:
    static constexpr std::size_t kColumns = 4;
    std::array<dw::Ref<dw::Image>, kColumns> icons;
    std::array<dw::Ref<dw::Text>, kColumns> needed;

protected:
    void onLateUpdate() override;
};

} // namespace frontend::hud
