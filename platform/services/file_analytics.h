#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/services/analytics_sink.h"

namespace dw {

// Appends one JSON object per event and line to <data dir>/analytics.log:
//     {"event":"GameStarted","number":1,"time":"2026-12-23T00:40:12Z"}
//     {"event":"2Level5","number":2,"parameters":{"slot":2},"time":"..."}
// "number" counts the events of this run from 1. Each line is flushed as it is written, so a
// crash loses none. A folder or file that cannot be written is reported once; the game goes on
// and the events of this run are dropped.
class FileAnalytics : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.log";

    explicit FileAnalytics(const std::filesystem::path& dataDir);

    const std::filesystem::path& path() const { return m_path; }
    bool writable() const { return m_file && std::ferror(m_file.get()) == 0; }

protected:
    void record(AnalyticsEvent event) override;

private:
    std::filesystem::path m_path;
    // Opened close-on-exec: a browser the game starts must not inherit the open log.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{nullptr, &std::fclose};
    long long m_written = 0;
    bool m_reported = false;
};

} // namespace dw
