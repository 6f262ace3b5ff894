#pragma once

#include <string>

#include "platform/render/post_process_effect.h"

// A full-screen blood overlay on the camera of its object. The amount is class-wide, so every
// camera shows the same overlay and it lasts across scene loads: 0 leaves the picture as it is,
// 1 shows the whole overlay. The renderer draws the camera image through material(), whose
// parameters renderImage refreshes each rendered frame.
class BloodScreenEffect : public dw::PostProcessEffect {
public:
    // Rate per second at which the shown amount glides to the target.
    float recoverToTargetAmountSpeed = 3.0f;
    // Amount meant for looking at the overlay in a scene preview. This build has no editor and
    // always plays, so the rendered amount is always ms_BloodAmount.
    float editorTestBloodAmount = 0.0f;
    float edgeSharpness = 1.0f;
    float distortion = 0.2f;
    std::string mainTexture = dw::kBloodOverlayTexture;
    std::string bumpTexture = dw::kBloodOverlayNormalMap;
    std::string bloodShader = dw::kBloodOverlayShader;

    // The amount shown now and the amount it glides towards; 0 at program start.
    static inline float ms_BloodAmount = 0.0f;
    static inline float ms_BloodFadeTargetAmount = 0.0f;

    // Shows bloodAmount at once.
    static void ChangeBloodAmount(float bloodAmount);
    // Lets the shown amount glide to targetBloodAmount.
    static void FadeToTargetBloodAmount(float targetBloodAmount);

    // The overlay material: shader bloodShader, textures "_BlendTex" and "_BumpMap", and after
    // each rendered frame "_BlendAmount", "_EdgeSharpness" and "_Distortion".
    const dw::ShaderMaterial& material() const { return m_BloodMaterial; }

    void renderImage(dw::PostPass& pass) override;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    dw::ShaderMaterial m_BloodMaterial;
};
