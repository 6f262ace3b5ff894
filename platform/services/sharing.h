#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dw {

// Sharing a text (the store address) with the apps of the player's choice. The stand-in writes the
// request to the log and keeps it; no app is started.
class Sharing {
public:
    struct Request {
        std::string subject;
        std::string text;
    };

    void shareText(std::string_view subject, std::string_view text);
    const std::vector<Request>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    std::vector<Request> m_requests;
};

} // namespace dw
