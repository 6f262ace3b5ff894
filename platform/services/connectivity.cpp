/*
 * Stores the reachability it is told and turns it into log text; setting the same value again logs
 * nothing.
 */
#include "platform/services/connectivity.h"

#include "platform/engine/log.h"

namespace dw {

void Connectivity::setReachability(Reachability reachability) {
    if (reachability != m_reachability) log::info("connectivity: now {}", toString(reachability));
    m_reachability = reachability;
}

const char* toString(Connectivity::Reachability reachability) {
    switch (reachability) {
        case Connectivity::Reachability::NotReachable: return "not reachable";
        case Connectivity::Reachability::ViaCarrierData: return "reachable over carrier data";
        case Connectivity::Reachability::ViaLocalAreaNetwork: return "reachable over a local area network";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return "unknown";
}

} // namespace dw
