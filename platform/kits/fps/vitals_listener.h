#pragma once

#include <type_traits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw::fps {

// What the on-screen readouts hear from the player. Health arrives rounded to a whole number and
// may be below 0 after a killing blow; hunger and thirst arrive rounded and within 0..maximum
// (0 = fed or watered); stamina arrives as the bar's fill, 0..1. A push comes at the start of
// play, when a listener joins, and whenever the pushed value changes.
class VitalsListener {
public:
    virtual ~VitalsListener() = default;
    virtual void onHealthChanged(float /*hitPoints*/) {}
    virtual void onHungerChanged(float /*hungerPoints*/) {}
    virtual void onThirstChanged(float /*thirstPoints*/) {}
    virtual void onStaminaChanged(float /*fill*/) {}
};

// The listeners of one vitals source. Each entry remembers the component that implements the
// listener, so a destroyed readout simply drops out instead of dangling.
class VitalsListeners {
public:
    template <class T>
    void add(T& readout) {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<VitalsListener, T>,
                      "a readout is a component that implements VitalsListener");
        add(static_cast<Component&>(readout), static_cast<VitalsListener&>(readout));
    }
    void add(Component& owner, VitalsListener& listener);
    void remove(const VitalsListener& listener);
    std::size_t size() const { return m_entries.size(); }

    void pushHealth(float value);
    void pushHunger(float value);
    void pushThirst(float value);
    void pushStamina(float value);

private:
    struct Entry {
        Ref<Component> owner;
        VitalsListener* listener;
    };
    template <class Fn>
    void each(Fn&& fn);

    std::vector<Entry> m_entries;
};

} // namespace dw::fps
