/*
 * Turns island JSON into an IslandLayout, checking members as it reads them. The small helpers
 * test one value and are given the path of that value, so a failure deep in the tree can name its
 * place; the read functions build on them and pass longer paths down. The first failure throws
 * BadMember, which unwinds to loadIslandLayout and becomes the result's error, so later faults in
 * the same content are not reported. Loading from a file parses the text first and then takes the
 * same route.
 */
#include "scenes/layout/layout_reader.h"

#include "platform/json/document.h"
#include "platform/json/json_reader.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include <spdlog/fmt/fmt.h>

namespace dw {
namespace {

// Thrown inside this file only; loadIslandLayout turns it into the result's error.
struct BadMember : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw BadMember(where + ": " + what);
}

// Extends a path by one name: "sea" and "level" give "sea.level". An empty path stands for the top
// level and gives the bare name, without a leading dot.
std::string member(const std::string& where, std::string_view name) {
    return where.empty() ? std::string(name) : where + "." + std::string(name);
}

std::string element(const std::string& where, std::size_t index) {
    return fmt::format("{}[{}]", where, index);
}

// The reference points into the JSON passed in, so that must outlive its use. A value that is no
// object has no members to find and would be reported as "missing", which is why callers run
// expectObject first to get the clearer message.
const nlohmann::json& require(const nlohmann::json& object, const std::string& where, std::string_view name) {
    const auto found = object.find(name);
    if (found == object.end()) fail(member(where, name), "missing");
    return *found;
}

// Only an absent member gives nullptr. A member written as null is present, so it goes on to the
// caller's type check and fails there instead of taking the default.
const nlohmann::json* optional(const nlohmann::json& object, std::string_view name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

void expectObject(const nlohmann::json& value, const std::string& where) {
    if (!value.is_object()) fail(where, fmt::format("expected an object, found {}", value.type_name()));
}

const nlohmann::json& expectArray(const nlohmann::json& value, const std::string& where) {
    if (!value.is_array()) fail(where, fmt::format("expected an array, found {}", value.type_name()));
    return value;
}

float number(const nlohmann::json& value, const std::string& where) {
    if (!value.is_number()) fail(where, fmt::format("expected a number, found {}", value.type_name()));
    const double read = value.get<double>();
    // Tested as a double, before narrowing, so the cast below cannot overflow a float. Exactly
    // 1000000 either way still passes.
    if (!std::isfinite(read) || std::fabs(read) > 1.0e6) fail(where, fmt::format("{} is out of range", read));
    return static_cast<float>(read);
}

int integer(const nlohmann::json& value, const std::string& where) {
    // Goes by how the JSON number is stored: 3 passes, while 3.0 is a floating-point value and is
    // refused.
    if (!value.is_number_integer()) fail(where, fmt::format("expected a whole number, found {}", value.dump()));
    const auto read = value.get<long long>();
    if (read < -1000000 || read > 1000000) fail(where, fmt::format("{} is out of range", read));
    return static_cast<int>(read);
}

std::string text(const nlohmann::json& value, const std::string& where, bool allowEmpty) {
    if (!value.is_string()) fail(where, fmt::format("expected a string, found {}", value.type_name()));
    std::string read = value.get<std::string>();
    if (!allowEmpty && read.empty()) fail(where, "must not be empty");
    return read;
}

glm::vec3 point(const nlohmann::json& value, const std::string& where) {
    // The size test comes first because the next line indexes 0 to 2 unconditionally.
    if (!value.is_array() || value.size() != 3) fail(where, "expected an array of 3 numbers [x, y, z]");
    return {number(value[0], element(where, 0)), number(value[1], element(where, 1)), number(value[2], element(where, 2))};
}

// Checks the grid's shape before building it, since HeightField::sample indexes the heights
// without a bounds check of its own. The origin is optional and stays at (0, 0) when left out.
HeightField readTerrain(const nlohmann::json& in, const std::string& where) {
    expectObject(in, where);
    const int resolution = integer(require(in, where, "resolution"), member(where, "resolution"));
    // Two samples are the least that have a distance between them. The upper bound caps the grid
    // at 1025 * 1025 = 1050625 heights.
    if (resolution < 2 || resolution > 1025) fail(member(where, "resolution"), fmt::format("{} is not between 2 and 1025", resolution));
    const float size = number(require(in, where, "size"), member(where, "size"));
    // Looks at the float, so a positive number too small for one, which narrowed to 0, is refused
    // too.
    if (size <= 0.0f) fail(member(where, "size"), "must be above 0");
    float originX = 0.0f;
    float originZ = 0.0f;
    if (const auto* origin = optional(in, "origin")) {
        const std::string at = member(where, "origin");
        if (!origin->is_array() || origin->size() != 2) fail(at, "expected an array of 2 numbers [x, z]");
        originX = number((*origin)[0], element(at, 0));
        originZ = number((*origin)[1], element(at, 1));
    }
    const std::string at = member(where, "heights");
    const auto& heights = expectArray(require(in, where, "heights"), at);
    // Widened before multiplying, so the product is formed in std::size_t. A resolution of 129
    // expects 129 * 129 = 16641 heights.
    const std::size_t expected = static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution);
    // The count is settled before any height is read, so the loop below can index up to expected
    // and a short list gives one clear error.
    if (heights.size() != expected) fail(at, fmt::format("expected {} numbers, found {}", expected, heights.size()));
    std::vector<float> values;
    values.reserve(expected);
    for (std::size_t i = 0; i < expected; ++i) values.push_back(number(heights[i], element(at, i)));
    return HeightField(resolution, size, originX, originZ, std::move(values));
}

// Members that are absent keep LayoutObject's defaults: rotation 0, scale 1, empty name, tag and
// path. nameRequired is true for mission objects, which have no kind to take a name from and are
// looked up by name through findObject.
LayoutObject readObject(const nlohmann::json& in, const std::string& where, bool nameRequired) {
    expectObject(in, where);
    LayoutObject object;
    object.position = point(require(in, where, "position"), member(where, "position"));
    if (const auto* rotation = optional(in, "rotation")) object.rotation = number(*rotation, member(where, "rotation"));
    if (const auto* scale = optional(in, "scale")) {
        object.scale = number(*scale, member(where, "scale"));
        if (object.scale <= 0.0f) fail(member(where, "scale"), "must be above 0");
    }
    if (nameRequired) {
        object.name = text(require(in, where, "name"), member(where, "name"), false);
    } else if (const auto* name = optional(in, "name")) {
        // An empty name is refused even where the name may be left out, because an empty string in
        // LayoutObject already means that none was given. The tag below follows the same rule.
        object.name = text(*name, member(where, "name"), false);
    }
    if (const auto* tag = optional(in, "tag")) object.tag = text(*tag, member(where, "tag"), false);
    if (const auto* path = optional(in, "path")) {
        const std::string at = member(where, "path");
        expectArray(*path, at);
        // Waypoints keep their order in the file. An empty array is accepted and gives the same
        // result as no path at all.
        for (std::size_t i = 0; i < path->size(); ++i) object.path.push_back(point((*path)[i], element(at, i)));
    }
    return object;
}

std::vector<LayoutObject> readObjects(const nlohmann::json& in, const std::string& where, bool nameRequired) {
    expectArray(in, where);
    std::vector<LayoutObject> objects;
    objects.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) objects.push_back(readObject(in[i], element(where, i), nameRequired));
    return objects;
}

ObjectKind readKind(const nlohmann::json& in, const std::string& where) {
    expectObject(in, where);
    ObjectKind kind;
    kind.kind = text(require(in, where, "kind"), member(where, "kind"), false);
    kind.name = text(require(in, where, "name"), member(where, "name"), false);
    kind.tag = text(require(in, where, "tag"), member(where, "tag"), false);
    if (const auto* components = optional(in, "components")) {
        const std::string at = member(where, "components");
        expectArray(*components, at);
        for (std::size_t i = 0; i < components->size(); ++i) {
            kind.components.push_back(text((*components)[i], element(at, i), false));
        }
    }
    if (const auto* itemId = optional(in, "itemId")) {
        kind.itemId = integer(*itemId, member(where, "itemId"));
        // 0 is accepted and equals the default, the value for kinds that are not pickups.
        if (kind.itemId < 0) fail(member(where, "itemId"), "must not be negative");
    }
    // Objects of a kind may go without a name, hence false. The list itself is required, though it
    // may be empty.
    kind.objects = readObjects(require(in, where, "objects"), member(where, "objects"), false);
    return kind;
}

// expectedNumber is the entry's index in the list. Requiring the two to agree lets
// IslandLayout::mission use a mission number directly as an index: entry 7 must say 7.
MissionLayout readMission(const nlohmann::json& in, const std::string& where, int expectedNumber) {
    expectObject(in, where);
    MissionLayout mission;
    mission.mission = integer(require(in, where, "mission"), member(where, "mission"));
    if (mission.mission != expectedNumber) {
        fail(member(where, "mission"), fmt::format("is {}, expected {} (missions are listed in order)", mission.mission, expectedNumber));
    }
    mission.start = point(require(in, where, "start"), member(where, "start"));
    if (const auto* objects = optional(in, "objects")) mission.objects = readObjects(*objects, member(where, "objects"), true);
    return mission;
}

IslandLayout readLayout(const nlohmann::json& in) {
    // Checked here rather than through expectObject, because the top level's path is empty and the
    // message would otherwise start with a bare colon.
    if (!in.is_object()) fail("(top level)", fmt::format("expected an object, found {}", in.type_name()));
    IslandLayout layout;
    const int format = integer(require(in, "", "format"), "format");
    // Settled before the other members are read, so a file of another format is reported as such
    // and not as missing some member.
    if (format != IslandLayout::kFormatVersion) {
        fail("format", fmt::format("version {} is not understood; this build reads version {}", format, IslandLayout::kFormatVersion));
    }
    if (const auto* seed = optional(in, "seed")) layout.seed = integer(*seed, "seed");
    layout.terrain = readTerrain(require(in, "", "terrain"), "terrain");

    const auto& sea = require(in, "", "sea");
    expectObject(sea, "sea");
    layout.seaLevel = number(require(sea, "sea", "level"), "sea.level");
    layout.beachTop = number(require(sea, "sea", "beachTop"), "sea.beachTop");
    // Equal heights are refused as well, since they would leave no band of beach: level 0 with
    // beachTop 0 fails.
    if (layout.beachTop <= layout.seaLevel) fail("sea.beachTop", "must lie above sea.level");

    const auto& kinds = expectArray(require(in, "", "kinds"), "kinds");
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        ObjectKind kind = readKind(kinds[i], element("kinds", i));
        // insert reports false for a name already in the set. Kinds must be unique because
        // findKind stops at the first match, so a second entry of the same name could not be
        // reached. The set keeps its own copy of the name, which leaves kind free to be moved
        // afterwards.
        if (!seen.insert(kind.kind).second) fail(element("kinds", i) + ".kind", fmt::format("'{}' is listed twice", kind.kind));
        layout.kinds.push_back(std::move(kind));
    }

    const auto& missions = expectArray(require(in, "", "missions"), "missions");
    // The count must match exactly. Together with the number check in readMission this means that
    // a loaded layout holds missions 0 to 25, each at its own index.
    if (missions.size() != IslandLayout::kMissionCount) {
        fail("missions", fmt::format("expected {} entries (missions 0 to {}), found {}", IslandLayout::kMissionCount,
                                     IslandLayout::kMissionCount - 1, missions.size()));
    }
    for (std::size_t i = 0; i < missions.size(); ++i) {
        layout.missions.push_back(readMission(missions[i], element("missions", i), static_cast<int>(i)));
    }
    return layout;
}

} // namespace

// The layout is assigned only after readLayout has returned a whole one, so a failure leaves it
// empty and ok() false. BadMember has to be caught before std::exception, its base, or its
// messages would gain the "unreadable content" prefix meant for errors thrown by the JSON library
// and others.
IslandLayoutLoad loadIslandLayout(const nlohmann::json& in) {
    IslandLayoutLoad result;
    try {
        result.layout = readLayout(in);
    } catch (const BadMember& bad) {
        result.error = std::string("island layout: ") + bad.what();
    } catch (const std::exception& other) {
        result.error = std::string("island layout: unreadable content: ") + other.what();
    }
    return result;
}

IslandLayoutLoad loadIslandLayoutFile(const std::filesystem::path& file) {
    // Binary mode hands the parser the bytes as they are, without newline translation.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return {std::nullopt, fmt::format("island layout: cannot open {}", file.string())};
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    dw::Result<json::Document> parsed = json::parseDocument(text);
    if (!parsed) {
        return {std::nullopt, fmt::format("island layout: {} is not valid JSON: {}", file.string(), parsed.error().message)};
    }
    // Parsing can succeed and still list places that were nested too deeply. Such content is
    // incomplete, so it is refused here, naming the first of those places, before the layout is
    // read.
    if (!parsed->cut.empty()) {
        return {std::nullopt, fmt::format("island layout: {} is damaged: {} nested deeper than {} levels", file.string(),
                                          parsed->cut.front(), json::kMaxDepth)};
    }
    return loadIslandLayout(parsed->value);
}

} // namespace dw
