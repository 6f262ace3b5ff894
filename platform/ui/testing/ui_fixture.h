#pragma once

// A small interface tree for tests: a world with a canvas tagged "Canvas" (1280 x 720 design
// units on the default 1920 x 1080 screen, so 1.5 pixels per unit) and helpers to hang
// rectangles, images and controls below it. Positions given to the helpers are canvas units of
// the element's centre measured from the canvas's lower-left corner, which keeps expected hit
// points easy to read:
//
//     dw::UiFixture ui;
//     auto& panel = ui.panel("Panel", {640, 360}, {400, 300});
//     auto& slot = ui.panel("Slot", {0, 0}, {50, 50}, &panel);  // child: relative to the parent's centre
//     ui.pointer().pointerDown(ui.screenPoint(slot));

#include <glm/vec2.hpp>

#include <string>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"

namespace dw {

class UiFixture {
public:
    explicit UiFixture(std::uint64_t seed = 0) : m_world(seed) {
        Canvas::resetScreenSize();
        World::ConstructionScope scope(m_world);
        m_canvasObject = &m_world.createObject("Canvas");
        m_canvasObject->setTag("Canvas");
        m_canvas = &m_canvasObject->addComponent<Canvas>();
        m_canvasObject->addComponent<LayoutRect>();
    }
    ~UiFixture() { Canvas::resetScreenSize(); }
    UiFixture(const UiFixture&) = delete;
    UiFixture& operator=(const UiFixture&) = delete;

    World& world() { return m_world; }
    Canvas& canvas() { return *m_canvas; }
    SceneObject& canvasObject() { return *m_canvasObject; }
    PointerInput& pointer() { return PointerInput::of(m_world); }

    // An element with a rectangle anchored to its parent's centre. Without a parent it hangs
    // under the canvas and centre is measured from the canvas's lower-left corner; with one,
    // centre is relative to the parent's centre.
    LayoutRect& rect(const std::string& name, glm::vec2 centre, glm::vec2 size, SceneObject* parent = nullptr) {
        World::ConstructionScope scope(m_world);
        SceneObject& object = m_world.createObject(name, parent ? parent : m_canvasObject);
        auto& rect = object.addComponent<LayoutRect>();
        rect.setSize(size);
        rect.setAnchoredPosition(parent ? centre : centre - m_canvas->size() * 0.5f);
        return rect;
    }
    // The same with an Image that catches hits: the usual shape of a panel, slot or icon.
    SceneObject& panel(const std::string& name, glm::vec2 centre, glm::vec2 size, SceneObject* parent = nullptr) {
        SceneObject& object = rect(name, centre, size, parent).object();
        object.addComponent<Image>();
        return object;
    }
    // An element with a Text (which catches hits unless told otherwise).
    Text& label(const std::string& name, std::string text, glm::vec2 centre, glm::vec2 size, SceneObject* parent = nullptr) {
        auto& t = rect(name, centre, size, parent).object().addComponent<Text>();
        t.setText(std::move(text));
        return t;
    }

    // The on-screen centre of an element, in pixels: where a script or a test points at it.
    static glm::vec2 screenPoint(const SceneObject& object) {
        const auto* r = object.getComponent<LayoutRect>();
        return r ? r->screenRect().center() : glm::vec2(0.0f);
    }

    // A press and release at the element's centre.
    void click(const SceneObject& object, PointerButton button = PointerButton::Primary) {
        const glm::vec2 p = screenPoint(object);
        pointer().pointerDown(p, button);
        pointer().pointerUp(p, button);
    }
    // Press on one element, move in a few steps and release over the other.
    void drag(const SceneObject& from, const SceneObject& to, PointerButton button = PointerButton::Primary) {
        const glm::vec2 a = screenPoint(from);
        const glm::vec2 b = screenPoint(to);
        pointer().pointerDown(a, button);
        for (int i = 1; i <= 4; ++i) pointer().pointerMove(a + (b - a) * (static_cast<float>(i) / 4.0f));
        pointer().pointerUp(b, button);
    }

private:
    World m_world;
    SceneObject* m_canvasObject = nullptr;
    Canvas* m_canvas = nullptr;
};

} // namespace dw
