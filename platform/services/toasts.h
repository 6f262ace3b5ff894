#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dw {

// Short notices the phone build shows over the game for a moment. The stand-in writes each to the
// log and keeps it, in order, for tests.
class Toasts {
public:
    void show(std::string_view text);
    const std::vector<std::string>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    std::vector<std::string> m_shown;
};

} // namespace dw
