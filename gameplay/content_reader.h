#pragma once
// Checked reading of the game's content files (missions, recipes, creatures): every read names
// the member it looks at, so a refusal says which entry of the file is at fault and why.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gameplay {

// Thrown by the readers below; readContent turns it into the loader's refusal.
struct BadContent : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A member of the content being read, with its place in the file ("herds[2].count").
class ContentNode {
public:
    ContentNode(const nlohmann::json& value, std::string where) : m_value(value), m_where(std::move(where)) {}

    const std::string& where() const { return m_where; }
    const nlohmann::json& json() const { return m_value; }

    // The named member of this object; a missing one is refused.
    ContentNode at(std::string_view name) const;
    // True when this object has the named member.
    bool has(std::string_view name) const;
    // The elements of this array, in order.
    std::vector<ContentNode> elements() const;

    double number(double lowest, double highest) const;
    float real(float lowest, float highest) const { return static_cast<float>(number(lowest, highest)); }
    std::int32_t whole(std::int32_t lowest, std::int32_t highest) const;
    bool flag() const;
    std::string text(bool allowEmpty = false) const;
    // A text that must be one of the choices; returns its index.
    std::size_t choice(const std::vector<std::string_view>& choices) const;
    std::vector<std::string> texts() const;

    // Optional members with a value for when they are absent.
    float realOr(std::string_view name, float fallback, float lowest, float highest) const;
    std::int32_t wholeOr(std::string_view name, std::int32_t fallback, std::int32_t lowest, std::int32_t highest) const;

    [[noreturn]] void refuse(const std::string& why) const;

private:
    const nlohmann::json& m_value;
    std::string m_where;
};

// Runs read over the top of a content document; false, with whyNot naming the member at fault,
// when it refused something.
bool readContent(const nlohmann::json& in, std::string& whyNot, const std::function<void(const ContentNode&)>& read);

} // namespace gameplay
