/*
 * Logs each notice and appends an owned copy of its text.
 */
#include "platform/services/toasts.h"

#include "platform/engine/log.h"

namespace dw {

void Toasts::show(std::string_view text) {
    log::info("toast: {}", text);
    m_shown.emplace_back(text);
}

} // namespace dw
