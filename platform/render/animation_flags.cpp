/*
 * Looks names up as string views through the map's transparent comparison, so a std::string is
 * built only when a name is new.
 */
#include "platform/render/animation_flags.h"

namespace dw {

void AnimationFlags::setFlag(std::string_view name, bool value) {
    if (auto found = m_flags.find(name); found != m_flags.end()) {
        found->second = value;
    } else {
        m_flags.emplace(std::string(name), value);
    }
}

bool AnimationFlags::flag(std::string_view name) const {
    const auto found = m_flags.find(name);
    return found != m_flags.end() && found->second;
}

} // namespace dw
