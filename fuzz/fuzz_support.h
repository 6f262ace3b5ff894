#pragma once
// What every fuzz target shares: a quiet log, and a way to fail that libFuzzer reports.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/engine/log.h"

namespace fuzz {

// Bad input is the normal case here: the error lines it earns would only slow the run down.
inline void quietLog() {
    dw::log::setEnabled(false);
}

// A property of the reader that does not hold: libFuzzer keeps the input and stops.
[[noreturn]] inline void broken(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "property broken: %s\n%.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

} // namespace fuzz
