/*
 * Turns slash-separated paths into scene objects, objects back into paths, and objects into text
 * for dumps. A lookup matches the first name against the world's roots and lets a recursive walk
 * resolve the remaining steps, backing out of branches that lead nowhere. The tree dumps share one
 * recursive writer, which asks for a description of each component it prints. Lookup and tree
 * dumps both pass over objects waiting for destruction, together with everything below them.
 */
#include "platform/scripting/object_paths.h"

#include <cxxabi.h>

#include <spdlog/fmt/fmt.h>

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <typeinfo>

#include "platform/engine/world.h"
#include "platform/scripting/script_line.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace dw::script {

namespace {

// Resolves one step per call and recurses with the remainder; an empty remainder means the node
// itself is the answer. For "Slots/3" the step is "Slots" and the remainder "3".
SceneObject* walk(SceneObject& node, std::string_view rest) {
    if (rest.empty()) return &node;
    const auto cut = rest.find('/');
    const std::string_view step = rest.substr(0, cut);
    const std::string_view after = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
    // Without this check the empty remainder would count as arrival, and "a/b/" would find the
    // same object as "a/b".
    if (cut != std::string_view::npos && after.empty()) return nullptr;  // "a/b/" names nothing
    // A lone "#" is too short for an index and is matched as a name. N starts at 0 and counts
    // children waiting for destruction too, so "#2" is the third entry of the list.
    if (step.size() > 1 && step[0] == '#') {
        const auto index = parseInt(step.substr(1));
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= node.childCount()) return nullptr;
        SceneObject* child = node.children()[static_cast<std::size_t>(*index)];
        return child->isDestroyPending() ? nullptr : walk(*child, after);
    }
    // A match that fails further down doesn't end the search: with two children named "Row" of
    // which only the second holds "Icon", "Row/Icon" fails in the first and is found in the
    // second.
    for (SceneObject* child : node.children()) {
        if (child->name() != step || child->isDestroyPending()) continue;
        if (SceneObject* found = walk(*child, after)) return found;
    }
    return nullptr;
}

std::string vec(glm::vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

std::string typeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // Namespaces only clutter a dump; template arguments are kept whole.
    const std::size_t cut = name.find('<');
    // The search starts at the '<', so "dw::Box<dw::Item>" becomes "Box<dw::Item>"; searching from
    // the end would cut inside the argument. With no '<' the whole name is searched.
    const std::size_t colon = name.rfind("::", cut);
    if (colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

// The name comes from the run-time type but the details from dynamic_cast, so a class derived from
// Text shows its own name and still its text.
std::string describe(const Component& component) {
    std::string d = typeName(component);
    if (const auto* t = dynamic_cast<const Text*>(&component)) {
        d += ' ';
        d += quote(t->text());
    } else if (const auto* i = dynamic_cast<const Image*>(&component)) {
        if (!i->sprite().empty()) {
            d += ' ';
            d += quote(i->sprite());
        }
        if (i->fillMethod() != FillMethod::None) d += " fill=" + std::to_string(i->fillAmount());
    } else if (const auto* s = dynamic_cast<const Slider*>(&component)) {
        d += " value=" + std::to_string(s->value());
    } else if (const auto* tg = dynamic_cast<const Toggle*>(&component)) {
        d += tg->isOn() ? " on" : " off";
    } else if (const auto* dd = dynamic_cast<const Dropdown*>(&component)) {
        d += " value=" + std::to_string(dd->value()) + " " + quote(dd->valueText());
    }
    if (!component.enabled()) d += " (disabled)";
    return d;
}

void dumpAt(std::ostream& out, const SceneObject& object, int depth) {
    if (object.isDestroyPending()) return;
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name();
    if (!object.activeSelf()) out << " [hidden]";
    if (object.tag() != "Untagged") out << " tag=" << object.tag();
    if (!object.getComponent<LayoutRect>()) out << " at " << vec(object.position());
    // Tracks what has been printed, not the loop position; if the first component is being
    // destroyed, the next one still gets " : " and not a comma.
    bool first = true;
    for (const auto& c : object.components()) {
        if (c->isDestroyPending()) continue;
        out << (first ? " : " : ", ") << describe(*c);
        first = false;
    }
    out << '\n';
    for (const SceneObject* child : object.children()) dumpAt(out, *child, depth + 1);
}

} // namespace

// The first step is matched by name only; "#N" works from the second step on. A path without '/'
// leaves nothing to walk and yields the root itself. Roots sharing a name are tried in turn.
SceneObject* resolvePath(const World& world, std::string_view path) {
    if (path.empty()) return nullptr;
    const auto cut = path.find('/');
    const std::string_view first = path.substr(0, cut);
    const std::string_view rest = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    if (cut != std::string_view::npos && rest.empty()) return nullptr;
    for (SceneObject* root : world.roots()) {
        if (root->name() != first || root->isDestroyPending()) continue;
        if (SceneObject* found = walk(*root, rest)) return found;
    }
    return nullptr;
}

// Climbs the parents and puts each name in front. It writes names, not "#N" steps, so siblings
// sharing a name get equal paths.
std::string pathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

void dumpTree(std::ostream& out, const SceneObject& root) { dumpAt(out, root, 0); }

void dumpWorld(std::ostream& out, const World& world) {
    for (const SceneObject* root : world.roots()) dumpAt(out, *root, 0);
}

void dumpTransform(std::ostream& out, const SceneObject& object) {
    out << pathOf(object);
    if (const auto* rect = object.getComponent<LayoutRect>()) {
        const UiRect r = rect->screenRect();
        out << fmt::format(" rect ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})\n", r.min.x, r.min.y, r.max.x, r.max.y);
        return;
    }
    const glm::vec3 f = object.forward();
    // x comes before z so that the angle is measured from +z: forward (1, 0, 0) gives atan2(1, 0),
    // which is 90 degrees.
    const float yaw = glm::degrees(std::atan2(f.x, f.z));
    // Rounding can leave a unit vector's y slightly above 1, where asin would return NaN, hence
    // the clamp. A y of 0.5 gives 30 degrees.
    const float pitch = glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
    out << " position " << vec(object.position()) << fmt::format(" yaw {:.1f} pitch {:.1f}\n", yaw, pitch);
}

} // namespace dw::script
