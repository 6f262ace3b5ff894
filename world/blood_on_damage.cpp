/*
 * Turns each drop in reported health into a splash: with the defaults, losing 10 points shows 0.35
 * + 10 / 40 = 0.6.
 */
#include "world/blood_on_damage.h"

#include <algorithm>

#include "world/blood_screen_effect.h"

void BloodOnDamage::onHealthChanged(float hitPoints) {
    if (m_last >= 0.0f && hitPoints < m_last) {
        const float blow = m_last - hitPoints;
        BloodScreenEffect::ChangeBloodAmount(std::clamp(leastAmount + blow / fullAt, 0.0f, 1.0f));
        // Must come second, because ChangeBloodAmount also sets the fade target.
        BloodScreenEffect::FadeToTargetBloodAmount(0.0f);
    }
    m_last = hitPoints;
}
