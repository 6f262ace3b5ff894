#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace dw {
class SceneObject;
class World;
} // namespace dw

namespace dw::script {

// The object a path names: names from a root, separated by '/' ("Canvas/Panel/Slots/3"). A step
// "#N" names the child at position N instead (for siblings sharing a name). Hidden objects are
// found too; objects waiting for destruction are not. Where siblings share a name, every one of
// them is tried. nullptr when nothing matches.
SceneObject* resolvePath(const World& world, std::string_view path);

// The path of an object from its root, as resolvePath reads it.
std::string pathOf(const SceneObject& object);

// One line per object, indented by depth: name, "[hidden]" for an object hidden by itself,
// the tag unless "Untagged", the world position of objects in the world (not the interface's,
// which are laid out on the screen), then its components, with the text of texts, the sprite
// and fill of images and the values of controls.
void dumpTree(std::ostream& out, const SceneObject& root);
void dumpWorld(std::ostream& out, const World& world);

// One line: the path, then for an object in the world its position, yaw (degrees about the
// vertical, 0 looking along +z, 90 along +x) and pitch (degrees, positive up); for an interface
// element its rectangle on the screen in pixels from the lower-left corner.
void dumpTransform(std::ostream& out, const SceneObject& object);

} // namespace dw::script
