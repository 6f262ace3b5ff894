/*
 * Checks a link, then starts a helper process for it or merely notes it, depending on the mode.
 * open() runs the check first, launches in Launch mode, and adds the link to m_opened only when
 * both have succeeded. Each started process id goes into m_children, which is swept without
 * blocking before the next launch and on destruction.
 */
#include "platform/services/browser_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/engine/log.h"

extern char** environ;

namespace dw {
namespace {

constexpr std::size_t kLongestLink = 2048;

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// The link as it may go into a log line: control characters shown as '?', long links cut.
std::string printable(std::string_view url) {
    std::string out(url.substr(0, 200));
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    if (url.size() > 200) out += "...";
    return out;
}

} // namespace

BrowserOpener::~BrowserOpener() { reapFinished(); }

bool BrowserOpener::isAcceptableLink(std::string_view url) {
    if (url.empty() || url.size() > kLongestLink) return false;
    std::size_t rest = 0;
    if (startsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (startsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (rest >= url.size() || url[rest] == '/') return false;  // a link needs a host
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // The unsigned cast keeps bytes from 0x80 up out of the control range, so UTF-8 text in a
        // link passes.
        return u <= 0x20 || u == 0x7f;
    });
}

bool BrowserOpener::open(std::string_view url) {
    if (!isAcceptableLink(url)) {
        log::warn("browser: refused to open '{}': only http:// and https:// links without spaces are opened", printable(url));
        return false;
    }
    std::string link(url);
    // Record mode short-circuits here and starts no process; a failed launch returns before the
    // link is kept.
    if (m_mode == Mode::Launch && !launch(link)) return false;
    log::info("browser: opening {}", link);
    m_opened.push_back(std::move(link));
    return true;
}

bool BrowserOpener::launch(const std::string& url) {
    reapFinished();
    std::string program = "xdg-open";
    std::string argument = url;
    // argv takes pointers to writable characters, hence the local string copies, and must end with
    // a null pointer.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so strerror gets that value and not errno.
    if (failed != 0) {
        log::error("browser: cannot start xdg-open for {}: {}", url, std::strerror(failed));
        return false;
    }
    m_children.push_back(child);
    return true;
}

// xdg-open hands the link to the browser and ends; collect it so no finished child lingers.
void BrowserOpener::reapFinished() {
    std::erase_if(m_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace dw
