/*
 * Gives the local date and time, from the system clock or from the moment a living Fixed holds,
 * and formats it for display.
 */
#include "persistence/local_clock.h"

#include <chrono>
#include <ctime>

#include <spdlog/fmt/fmt.h>

namespace persistence {

LocalDateTime LocalClock::now() {
    if (ms_fixed) {
        return *ms_fixed;
    }
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        // A failed conversion yields the struct's defaults, midnight on 1 January 1970.
        return LocalDateTime{};
    }
    // std::tm counts years from 1900 and months from 0, so 126 and 11 become 2026 and 12.
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string LocalClock::text(const LocalDateTime& at) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.month, at.day, at.year, at.hour, at.minute,
                       at.second);
}

// Keeping the earlier setting lets Fixed objects nest, provided they end in reverse order of
// creation.
LocalClock::Fixed::Fixed(const LocalDateTime& at) : m_previous(ms_fixed) { ms_fixed = at; }

LocalClock::Fixed::~Fixed() { ms_fixed = m_previous; }

} // namespace persistence
