#include "world/class_values.h"

#include "world/blood_screen_effect.h"
#include "world/stations/station_setup.h"

namespace world {

void resetClassValues() {
    BloodScreenEffect::ms_BloodAmount = 0.0f;
    BloodScreenEffect::ms_BloodFadeTargetAmount = 0.0f;
    stations::resetClassValues();
}

} // namespace world
