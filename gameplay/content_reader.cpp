/*
 * Reads JSON with type and range checks, building the path of each member on the way down so that
 * an error can name it. at() and elements() hand out child nodes, the value readers convert a
 * single node, and failures are thrown as BadContent, which readContent turns into false and a
 * message. Nodes refer into the parsed document without copying it, so it must outlive them
 * unchanged.
 */
#include "gameplay/content_reader.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>

namespace gameplay {

void ContentNode::refuse(const std::string& why) const {
    throw BadContent((m_where.empty() ? std::string("(top level)") : m_where) + ": " + why);
}

ContentNode ContentNode::at(std::string_view name) const {
    if (!m_value.is_object()) refuse(fmt::format("expected an object, found {}", m_value.type_name()));
    const auto found = m_value.find(name);
    // From "herds[2]" the member "count" becomes "herds[2].count"; at the top level the path is
    // just "count", with no leading dot.
    const std::string place = m_where.empty() ? std::string(name) : m_where + "." + std::string(name);
    if (found == m_value.end()) throw BadContent(place + ": missing");
    return ContentNode(*found, place);
}

bool ContentNode::has(std::string_view name) const { return m_value.is_object() && m_value.contains(name); }

std::vector<ContentNode> ContentNode::elements() const {
    if (!m_value.is_array()) refuse(fmt::format("expected an array, found {}", m_value.type_name()));
    std::vector<ContentNode> out;
    out.reserve(m_value.size());
    for (std::size_t i = 0; i < m_value.size(); ++i) out.emplace_back(m_value[i], fmt::format("{}[{}]", m_where, i));
    return out;
}

double ContentNode::number(double lowest, double highest) const {
    if (!m_value.is_number()) refuse(fmt::format("expected a number, found {}", m_value.type_name()));
    const double read = m_value.get<double>();
    // The finite test is needed because NaN compares false with both bounds and would otherwise
    // pass.
    if (!std::isfinite(read) || read < lowest || read > highest) {
        refuse(fmt::format("{} is not between {} and {}", read, lowest, highest));
    }
    return read;
}

std::int32_t ContentNode::whole(std::int32_t lowest, std::int32_t highest) const {
    // The JSON type decides, not the value: 3.0 is stored as a float and is refused, while 3 is
    // accepted.
    if (!m_value.is_number_integer()) refuse(fmt::format("expected a whole number, found {}", m_value.dump()));
    const std::int64_t read = m_value.get<std::int64_t>();
    if (read < lowest || read > highest) refuse(fmt::format("{} is not between {} and {}", read, lowest, highest));
    return static_cast<std::int32_t>(read);
}

bool ContentNode::flag() const {
    if (!m_value.is_boolean()) refuse(fmt::format("expected true or false, found {}", m_value.dump()));
    return m_value.get<bool>();
}

std::string ContentNode::text(bool allowEmpty) const {
    if (!m_value.is_string()) refuse(fmt::format("expected a string, found {}", m_value.type_name()));
    std::string read = m_value.get<std::string>();
    if (!allowEmpty && read.empty()) refuse("must not be empty");
    return read;
}

std::size_t ContentNode::choice(const std::vector<std::string_view>& choices) const {
    const std::string read = text();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == read) return i;
    }
    std::string known;
    for (std::string_view c : choices) known += (known.empty() ? "" : ", ") + std::string(c);
    // refuse never returns, which is why no return statement follows.
    refuse(fmt::format("\"{}\" is not one of: {}", read, known));
}

std::vector<std::string> ContentNode::texts() const {
    std::vector<std::string> out;
    for (const ContentNode& element : elements()) out.push_back(element.text());
    return out;
}

float ContentNode::realOr(std::string_view name, float fallback, float lowest, float highest) const {
    // The fallback covers only an absent member. One that is present but null, of the wrong type
    // or out of range is still refused.
    return has(name) ? at(name).real(lowest, highest) : fallback;
}

std::int32_t ContentNode::wholeOr(std::string_view name, std::int32_t fallback, std::int32_t lowest,
                                  std::int32_t highest) const {
    return has(name) ? at(name).whole(lowest, highest) : fallback;
}

bool readContent(const nlohmann::json& in, std::string& whyNot, const std::function<void(const ContentNode&)>& read) {
    try {
        const ContentNode top(in, "");
        if (!in.is_object()) top.refuse(fmt::format("expected an object, found {}", in.type_name()));
        read(top);
        return true;
    } catch (const BadContent& bad) {
        whyNot = bad.what();
        return false;
    }
}

} // namespace gameplay
