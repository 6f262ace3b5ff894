#pragma once

// The device's local date and time, for the slot dates and the daily spin. Tests hold the clock
// at a chosen moment with LocalClock::Fixed so that dates and countdowns come out the same on
// every run.

#include <optional>
#include <string>

namespace persistence {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
};

class LocalClock {
public:
    // The fixed moment while a Fixed is alive, otherwise the system clock in local time.
    static LocalDateTime now();

    // The date-and-time text shown on the slot buttons: "12/23/2026 14:05:09".
    static std::string text(const LocalDateTime& at);
    static std::string nowText() { return text(now()); }

    // The calendar day as one number, 20261223: equal exactly on the same local date.
    static int dayNumber(const LocalDateTime& at) { return at.year * 10000 + at.month * 100 + at.day; }

    // Holds now() at one moment for its lifetime; the previous setting returns afterwards.
    class Fixed {
    public:
        explicit Fixed(const LocalDateTime& at);
        ~Fixed();
        Fixed(const Fixed&) = delete;
        Fixed& operator=(const Fixed&) = delete;

    private:
        std::optional<LocalDateTime> m_previous;
    };

private:
    static inline std::optional<LocalDateTime> ms_fixed;
};

} // namespace persistence
