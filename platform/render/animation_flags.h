#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace dw {

// The named switches that choose which movement an animated model plays ("Walking"). Game code
// sets them; a model's animation reads them. An unset switch reads false.
class AnimationFlags : public Component {
public:
    void setFlag(std::string_view name, bool value);
    bool flag(std::string_view name) const;

private:
    std::map<std::string, bool, std::less<>> m_flags;
};

} // namespace dw
