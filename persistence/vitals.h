#pragma once

// The player's vitals as kept in the active slot. The first-person kit's player component calls
// restoreVitals() when play starts and storeFullVitals() when the player dies; the vital-sign
// readouts write the keys as the values change.

namespace persistence {

// What restoreVitals() sets on the player. Hunger and thirst points count up from fully fed and
// watered, while the stored "Hunger" and "Thirst" are fullness: points = 100 - stored value.
class VitalsTarget {
public:
    virtual ~VitalsTarget() = default;
    virtual void setHitPoints(float value) = 0;
    virtual void setHungerPoints(float value) = 0;
    virtual void setThirstPoints(float value) = 0;
};

// Sets each vital whose stored value is above 0; a missing key, 0 or less (or NaN) keeps the
// player's own starting value. Values above 100 are used as stored.
void restoreVitals(VitalsTarget& player);

// Writes 100 to "Health", "Hunger" and "Thirst" of the active slot, so the next start is full.
void storeFullVitals();

} // namespace persistence
