#include "world/fps_display.h"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "platform/engine/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rect.h"

namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kHeightPercent = 2;
constexpr int kFontPercent = 5;

// Rounds to the given number of decimals with halves away from zero.
double roundedAway(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

std::string FPSDisplay::frameTimeText(float milliseconds, float framesPerSecond) {
    return fmt::format("{:.1f} ms ({:.0f} fps)", roundedAway(milliseconds, 1), roundedAway(framesPerSecond, 0));
}

void FPSDisplay::onCreate() {
    world().display().targetFrameRate = kTargetFrameRate;
    world().display().neverSleep = true;
    makeLabel();
}

void FPSDisplay::onEnable() {
    if (dw::SceneObject* labelObject = m_labelObject.get()) labelObject->setActive(true);
    m_drawHook = world().addRenderHook([this] { draw(); });
}

void FPSDisplay::onUpdate() { deltaTime += (world().time().unscaledDeltaTime - deltaTime) * kSmoothing; }

void FPSDisplay::onDisable() {
    world().removeHook(m_drawHook);
    m_drawHook = 0;
    if (dw::SceneObject* labelObject = m_labelObject.get()) labelObject->setActive(false);
}

void FPSDisplay::onDestroy() {
    if (dw::SceneObject* labelObject = m_labelObject.get()) world().destroy(*labelObject);
}

void FPSDisplay::makeLabel() {
    dw::SceneObject* canvasObject = nullptr;
    if (dw::Canvas* own = dw::Canvas::of(object())) {
        canvasObject = &own->object();
    } else {
        canvasObject = world().findWithTag("Canvas");
    }
    if (!canvasObject || !canvasObject->getComponent<dw::Canvas>()) {
        dw::log::error("FPSDisplay on '{}' found no canvas to draw on; the frame time is measured but not shown",
                       object().name());
        return;
    }
    dw::SceneObject& labelObject = world().createObject("FPSDisplay Text", canvasObject);
    auto& rect = labelObject.addComponent<dw::LayoutRect>();
    // Pinned by its upper-left corner to the canvas's upper-left corner.
    rect.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.setPivot({0.0f, 1.0f});
    rect.setAnchoredPosition({0.0f, 0.0f});
    auto& text = labelObject.addComponent<dw::Text>();
    text.setColour(dw::kWhite);
    text.setAlignment(dw::Alignment::UpperLeft);
    text.setWraps(false);
    text.setCatchesHits(false);  // an overlay must never take a touch meant for the game
    m_labelObject = &labelObject;
    m_label = &text;
}

void FPSDisplay::draw() {
    const glm::vec2 screen = dw::Canvas::screenSize();
    w = static_cast<int>(screen.x);
    h = static_cast<int>(screen.y);
    // A frame of no time at all has no rate to speak of; show 0 rather than infinity.
    fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    dw::Text* text = m_label.get();
    if (!text) return;
    // The sizes are screen pixels; the canvas draws its units scaled, so divide its scale out.
    const dw::Canvas* canvas = dw::Canvas::of(text->object());
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    if (auto* rect = text->object().getComponent<dw::LayoutRect>()) {
        rect->setSize(glm::vec2(static_cast<float>(w), static_cast<float>(h * kHeightPercent / 100)) / scale);
    }
    text->setFontSize(static_cast<int>(std::lround(static_cast<float>(h * kFontPercent / 100) / scale)));
    text->setColour(dw::kWhite);
    text->setText(frameTimeText(deltaTime * 1000.0f, fps));
}
