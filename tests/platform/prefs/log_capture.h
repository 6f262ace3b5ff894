#pragma once

#include "platform/engine/log.h"

#include <string>

namespace dw::test {

// What the game's log received while it exists, as the store's tests read it.
class LogCapture {
public:
    int count(log::Level level) const { return static_cast<int>(m_capture.linesAt(level).size()); }
    std::string errors() const {
        std::string text;
        for (const std::string& line : m_capture.linesAt(log::Level::Error)) text += line + "\n";
        return text;
    }
    std::string all() const {
        std::string text;
        for (const log::CapturedLine& line : m_capture.lines()) text += line.text + "\n";
        return text;
    }

private:
    log::ScopedCapture m_capture;
};

} // namespace dw::test
