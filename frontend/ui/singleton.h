#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace frontend_ui_detail {

// "RoutineHandler" for RoutineHandler: the name a made instance's object carries.
inline std::string typeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(type.name());
}

} // namespace frontend_ui_detail

// Base of a component that exists once per run: derive as `class X : public Singleton<X>`.
// The first one created registers itself and outlives scene loads; any later one destroys its
// own object. Instance finds or makes the registered one.
template <class T>
class Singleton : public dw::Component {
public:
    static dw::Ref<T> instance;

    // The registered instance; else the first T among the loaded scene objects; else a new
    // empty root object named after T carrying a new T.
    static T& Instance(dw::World& world) {
        if (T* registered = instance.get()) return *registered;
        if (T* found = world.findComponent<T>()) {
            instance = dw::Ref<T>(found);
            return *found;
        }
        dw::SceneObject& made = world.createObject(frontend_ui_detail::typeName(typeid(T)));
        T& component = made.addComponent<T>();
        instance = dw::Ref<T>(&component);
        return component;
    }

protected:
    void onCreate() override {
        T* self = static_cast<T*>(this);
        if (T* registered = instance.get(); registered && registered != self) {
            world().destroy(object());
            return;
        }
        instance = dw::Ref<T>(self);
        world().scenes().keepAcrossLoads(object());
    }
};

template <class T>
dw::Ref<T> Singleton<T>::instance;
