#include "platform/json/document.h"

#include "platform/json/json_reader.h"

namespace dw::json {

namespace {

// Where the parser is, one entry per open container: the member or element being read.
class PathTracker {
public:
    // Called with the depth the parser reports (the number of containers open around the
    // event); false when the value starting here is nested too deep to keep.
    bool onValue(int depth, bool opens) {
        if (depth >= kMaxDepth && opens) {
            if (depth == kMaxDepth) cut.push_back(pathTo(depth));
            return false;
        }
        if (depth > kMaxDepth) return false;
        m_open.resize(static_cast<std::size_t>(depth));
        if (!m_open.empty() && m_open.back().array) ++m_open.back().index;
        if (opens) m_open.push_back({});
        return true;
    }
    void onOpen(bool array) {
        if (!m_open.empty()) m_open.back().array = array;
    }
    void onKey(int depth, const std::string& name) {
        if (depth > kMaxDepth) return;
        m_open.resize(static_cast<std::size_t>(depth));
        if (!m_open.empty()) m_open.back().key = name;
    }

    std::vector<std::string> cut;

private:
    struct Level {
        bool array = false;
        std::size_t index = 0; // elements started so far, in an array
        std::string key;       // the member being read, in an object
    };

    // The path of the value starting inside the first depth containers.
    std::string pathTo(int depth) {
        m_open.resize(static_cast<std::size_t>(depth));
        std::string path;
        for (std::size_t i = 0; i < m_open.size(); ++i) {
            const Level& level = m_open[i];
            if (level.array) {
                // Elements are counted as they start; the one starting now is not yet.
                const bool starting = i + 1 == m_open.size();
                path += '[' + std::to_string(starting ? level.index : level.index - 1) + ']';
            } else {
                if (!path.empty()) path += '.';
                path += level.key;
            }
        }
        return path.empty() ? "the top-level value" : path;
    }

    std::vector<Level> m_open;
};

} // namespace

Result<Document> parseDocument(std::string_view text) {
    PathTracker tracker;
    using Event = nlohmann::json::parse_event_t;
    const auto callback = [&tracker](int depth, Event event, nlohmann::json& parsed) {
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            if (!tracker.onValue(depth, true)) return false;
            tracker.onOpen(event == Event::array_start);
            return true;
        case Event::value: return tracker.onValue(depth, false);
        case Event::key:
            tracker.onKey(depth, parsed.is_string() ? parsed.get_ref<const std::string&>() : std::string());
            return depth <= kMaxDepth;
        case Event::object_end:
        case Event::array_end: return true;
        }
        return true;
    };
    try {
        Document document{nlohmann::json::parse(text.begin(), text.end(), callback), {}};
        document.cut = std::move(tracker.cut);
        return document;
    } catch (const nlohmann::json::exception& error) {
        std::string_view message = error.what();
        if (const auto tagEnd = message.find("] "); message.starts_with("[json.") && tagEnd != message.npos) {
            message.remove_prefix(tagEnd + 2);
        }
        return Result<Document>::failure(std::string(message));
    }
}

} // namespace dw::json
