#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace dw {

// Opens web addresses (the privacy terms, the store page) in the system browser. Only http://
// and https:// links are accepted: anything else, or a link with spaces or control characters,
// is refused with a log line, so a link from content can never start a program or open a file.
// The desktop mode starts "xdg-open" with the link as its one argument, without a shell; the
// recording mode, for headless runs and tests, only keeps the links.
class BrowserOpener {
public:
    enum class Mode { Record, Launch };

    explicit BrowserOpener(Mode mode = Mode::Record) : m_mode(mode) {}
    ~BrowserOpener();
    BrowserOpener(const BrowserOpener&) = delete;
    BrowserOpener& operator=(const BrowserOpener&) = delete;

    // True when the link was accepted (and, in launch mode, the opener could be started).
    bool open(std::string_view url);

    // Accepted links, in order.
    const std::vector<std::string>& opened() const { return m_opened; }
    Mode mode() const { return m_mode; }

    static bool isAcceptableLink(std::string_view url);

private:
    bool launch(const std::string& url);
    void reapFinished();

    Mode m_mode;
    std::vector<std::string> m_opened;
    std::vector<pid_t> m_children;
};

} // namespace dw
