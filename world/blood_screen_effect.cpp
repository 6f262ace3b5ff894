#include "world/blood_screen_effect.h"

#include <algorithm>

#include "platform/engine/world.h"

void BloodScreenEffect::ChangeBloodAmount(float bloodAmount) {
    ms_BloodAmount = bloodAmount;
    ms_BloodFadeTargetAmount = bloodAmount;
}

void BloodScreenEffect::FadeToTargetBloodAmount(float targetBloodAmount) { ms_BloodFadeTargetAmount = targetBloodAmount; }

void BloodScreenEffect::onCreate() {
    m_BloodMaterial = dw::ShaderMaterial(bloodShader);
    m_BloodMaterial.setTexture("_BumpMap", bumpTexture);
    m_BloodMaterial.setTexture("_BlendTex", mainTexture);
}

void BloodScreenEffect::onUpdate() {
    // Limiting the factor to 1 keeps a long frame from overshooting the target: an exponential
    // glide that a frame of 1 / speed seconds or more completes at once.
    const float factor = std::clamp(world().time().deltaTime * recoverToTargetAmountSpeed, 0.0f, 1.0f);
    ms_BloodAmount += (ms_BloodFadeTargetAmount - ms_BloodAmount) * factor;
}

void BloodScreenEffect::renderImage(dw::PostPass& pass) {
    ms_BloodAmount = std::clamp(ms_BloodAmount, 0.0f, 1.0f);
    m_BloodMaterial.setFloat("_BlendAmount", ms_BloodAmount);
    m_BloodMaterial.setFloat("_EdgeSharpness", edgeSharpness);
    m_BloodMaterial.setFloat("_Distortion", distortion);
    pass.draw(m_BloodMaterial);
}
