/*
 * Writes each share request to the log and stores owned copies of both strings for later reading.
 */
#include "platform/services/sharing.h"

#include "platform/engine/log.h"

namespace dw {

void Sharing::shareText(std::string_view subject, std::string_view text) {
    log::info("share: '{}': {}", subject, text);
    m_requests.push_back({std::string(subject), std::string(text)});
}

} // namespace dw
