#pragma once

namespace dw {

class Collider;

// A component that wants trigger contacts derives from this as well as from dw::Component.
// Every such component on either object of a contact hears of it, with the collider on the other
// object. Enter and exit come in pairs: a contact that ends because a collider was hidden,
// disabled or destroyed still gets its exit. Disabled components hear them too, so their counts
// stay balanced; one that wants to ignore them while disabled tests enabled().
class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
};

} // namespace dw
