#pragma once

#include <functional>
#include <string>

namespace dw {

class SceneObject;

// A factory for a subtree: instantiate() makes the root, named name + "(Clone)", and build fills
// it with components and children. Lifecycle calls wait until build has returned, so fields set
// in build are in place before the components' onCreate.
struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace dw
