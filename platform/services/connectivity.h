#pragma once

namespace dw {

// Whether the internet can be reached, and how. The stand-in reports what it is told: tests and
// the developer options switch it; nothing probes a real network.
class Connectivity {
public:
    enum class Reachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

    explicit Connectivity(Reachability reachability = Reachability::ViaLocalAreaNetwork) : m_reachability(reachability) {}

    Reachability reachability() const { return m_reachability; }
    bool isReachable() const { return m_reachability != Reachability::NotReachable; }
    void setReachability(Reachability reachability);
    void setReachable(bool reachable) {
        setReachability(reachable ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable);
    }

private:
    Reachability m_reachability;
};

const char* toString(Connectivity::Reachability reachability);

} // namespace dw
