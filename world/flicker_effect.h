#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/mesh_component.h"

// Makes a felled tree or palm vanish: after a pause its meshes blink on and off, ever faster, and
// then the object is hidden (or destroyed). It starts by itself each time it is enabled, so adding
// it to an object is all a caller does.
class FlickerEffect : public dw::Component {
public:
    float pauzeBeforeStart = 4.0f;     // game seconds before the blinking begins
    float flickerSpeedStart = 15.0f;   // blink frequency factor at the start
    float flickerSpeedEnd = 35.0f;     // and at the end
    float Duration = 4.0f;             // game seconds of blinking
    bool DestroyOnFinish = false;      // destroy the object once it is hidden
    // The meshes switched on and off; gathered each time the effect is enabled.
    std::vector<dw::Ref<dw::MeshComponent>> mesh;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void gatherMeshes();
    void showMeshes(bool shown);
    dw::Routine flickerAndVanish();
};
