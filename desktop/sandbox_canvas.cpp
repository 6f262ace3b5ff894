/*
 * Builds the sandbox's canvas tree in one go and wires its widgets together with callbacks. Small
 * helpers create an anchored element and hang an image or a text on it; the builder then adds the
 * interactive components and subscribes lambdas that change other elements, the lighting or the
 * object called Nature. Two file-wide numbers carry the button's state to the accessors, so other
 * code can poll them without holding a widget. The lambdas outlive the builder's locals, so they
 * capture by value: Refs that are tested before use, or a plain pointer to the world.
 */
#include "desktop/sandbox_canvas.h"

#include <string>

#include "platform/engine/world.h"
#include "platform/render/lighting_component.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace desktop {
namespace {

int g_clicks = 0;
// Holds just 0 or 1; the click handler compares with 0.5 to tell which, and the gliding is left to
// whoever reads it.
float g_bloodTarget = 0.0f;

// An element anchored at a point of its parent (fractions, 0,0 = lower left), its pivot there too,
// offset by `at` canvas units.
dw::SceneObject& element(dw::World& world, dw::SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                         glm::vec2 size) {
    // With anchor and pivot at the same point, `at` is the gap between matching corners: anchor
    // {1, 1} with at {-20, -20} puts the element's upper right corner 20 units left of and below
    // the parent's.
    dw::SceneObject& o = world.createObject(name, &parent);
    auto& rect = o.addComponent<dw::LayoutRect>();
    rect.setAnchors(anchor, anchor);
    rect.setPivot(anchor);
    rect.setSize(size);
    rect.setAnchoredPosition(at);
    return o;
}

// Returns the component so that a caller can chain the settings few images need, such as slicing
// or keeping the aspect.
dw::Image& image(dw::SceneObject& o, const std::string& sprite, dw::Colour colour = dw::kWhite) {
    auto& img = o.addComponent<dw::Image>();
    img.setSprite(sprite);
    img.setColour(colour);
    return img;
}

dw::Text& label(dw::World& world, dw::SceneObject& parent, const std::string& text, int size, dw::Alignment alignment,
                dw::Colour colour = dw::kWhite) {
    dw::SceneObject& o = world.createObject("Label", &parent);
    auto& rect = o.addComponent<dw::LayoutRect>();
    // Anchors at 0 and 1 with no size offset make the label fill its parent, so the alignment
    // places the text within the parent's whole area.
    rect.setAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rect.setSizeOffset(glm::vec2(0.0f));
    // Said outright: an element never placed follows its transform, which sits at the parent's pivot.
    rect.setAnchoredPosition(glm::vec2(0.0f));
    auto& t = o.addComponent<dw::Text>();
    t.setText(text);
    t.setFontSize(size);
    t.setAlignment(alignment);
    t.setColour(colour);
    // The label covers its parent entirely; catching hits, it would stand between the pointer and
    // the button or drop-down under it.
    t.setCatchesHits(false);
    return t;
}

// Index 1 is evening and 2 is night; any other value, 0 for morning included, gives the default
// settings.
void setTimeOfDay(dw::World& world, int index) {
    for (dw::LightingComponent* l : world.findComponents<dw::LightingComponent>()) {
        // Starting from fresh defaults keeps one choice from leaking into the next: evening sets
        // no ambient colour, so after night it gets the default one back, not night's.
        dw::LightingSettings s;
        if (index == 1) {  // evening
            s.sunDirection = {-0.8f, -0.25f, -0.3f};
            s.sunColour = {1.0f, 0.6f, 0.35f};
            s.skyTopColour = {0.2f, 0.25f, 0.55f};
            s.skyHorizonColour = {0.95f, 0.6f, 0.45f};
            s.fogColour = {0.85f, 0.6f, 0.5f};
        } else if (index == 2) {  // night
            s.sunDirection = {0.3f, -0.6f, 0.5f};
            s.sunColour = {0.25f, 0.3f, 0.45f};
            s.ambientColour = {0.12f, 0.14f, 0.22f};
            s.skyTopColour = {0.02f, 0.03f, 0.1f};
            s.skyHorizonColour = {0.1f, 0.14f, 0.25f};
            s.fogColour = {0.08f, 0.1f, 0.18f};
        }
        l->settings = s;
    }
}

} // namespace

// Counts since the last canvas was built, not since the program started.
int sandboxButtonClicks() { return g_clicks; }
float sandboxBloodTarget() { return g_bloodTarget; }

dw::SceneObject& buildSandboxCanvas(dw::World& world) {
    dw::World::ConstructionScope scope(world);
    // The numbers are file-wide and would survive an earlier canvas; the target must be 0 here to
    // match the button's first caption, "Hurt".
    g_clicks = 0;
    g_bloodTarget = 0.0f;
    dw::SceneObject& canvasObject = world.createObject("Canvas");
    canvasObject.setTag("Canvas");
    canvasObject.addComponent<dw::Canvas>();
    canvasObject.addComponent<dw::LayoutRect>();

    dw::SceneObject& title = element(world, canvasObject, "Title", {0, 1}, {20, -12}, {600, 44});
    label(world, title, "Driftwood sandbox", 28, dw::Alignment::UpperLeft).setBold(true);
    dw::SceneObject& about = element(world, canvasObject, "About", {0, 1}, {20, -58}, {380, 90});
    label(world, about, "An island, the sea and a few dozen of every model. The red button raises the blood overlay; "
                        "the slider fills the gauge.",
          15, dw::Alignment::UpperLeft, {1, 1, 1, 0.9f});

    // Hotbar of item icons.
    const char* items[] = {"Apple", "Coconut", "Wood", "Stone", "Fiber", "Metal", "Meat", "Rope"};
    // Eight slots of 64 plus a margin of 8 at either end make 528. The last slot starts at 8 + 64
    // * 7 = 456 and ends at 520, so another item means changing this width and the loop as well.
    dw::SceneObject& bar = element(world, canvasObject, "Hotbar", {0.5f, 0}, {0, 12}, {8 * 64 + 16, 80});
    image(bar, "UI/Panel", {1, 1, 1, 0.9f}).setSliced(true);
    for (int i = 0; i < 8; ++i) {
        dw::SceneObject& slot = element(world, bar, "Slot " + std::to_string(i), {0, 0.5f}, {8 + 64 * i, 0}, {64, 64});
        image(slot, "UI/Slot");
        dw::SceneObject& icon = element(world, slot, "Icon", {0.5f, 0.5f}, {0, 0}, {52, 52});
        image(icon, std::string("Items/") + items[i]).setPreserveAspect(true);
    }

    // Gauge (radial) and bar (horizontal), both filled by the slider.
    dw::SceneObject& gauge = element(world, canvasObject, "Gauge", {1, 1}, {-20, -20}, {110, 110});
    image(gauge, "UI/GaugeDisc", {0.1f, 0.1f, 0.1f, 0.5f});
    dw::SceneObject& gaugeFill = element(world, gauge, "Fill", {0.5f, 0.5f}, {0, 0}, {110, 110});
    dw::Image& radial = image(gaugeFill, "UI/GaugeDisc", {0.95f, 0.75f, 0.2f, 1});
    radial.setFillMethod(dw::FillMethod::Radial360);
    radial.setFillOrigin(dw::FillOrigin::Top);
    radial.setFillAmount(0.5f);
    dw::SceneObject& ring = element(world, gauge, "Ring", {0.5f, 0.5f}, {0, 0}, {110, 110});
    image(ring, "UI/GaugeRing");
    dw::Text& gaugeText = label(world, gauge, "50%", 26, dw::Alignment::MiddleCenter);

    dw::SceneObject& health = element(world, canvasObject, "Health", {1, 1}, {-150, -40}, {220, 22});
    image(health, "", {0, 0, 0, 0.45f});
    // The fill is 4 units smaller than its frame both ways, which leaves a border of 2 all round.
    dw::SceneObject& healthFill = element(world, health, "Fill", {0, 0.5f}, {2, 0}, {216, 18});
    dw::Image& bar2 = image(healthFill, "", {0.85f, 0.15f, 0.15f, 1});
    bar2.setFillMethod(dw::FillMethod::Horizontal);
    bar2.setFillAmount(0.5f);

    dw::SceneObject& sliderObject = element(world, canvasObject, "Slider", {1, 1}, {-150, -80}, {220, 20});
    image(sliderObject, "", {0.2f, 0.2f, 0.2f, 0.7f});
    auto& slider = sliderObject.addComponent<dw::Slider>();
    dw::SceneObject& handle = element(world, sliderObject, "Handle", {0.5f, 0.5f}, {0, 0}, {22, 30});
    image(handle, "UI/JoystickKnob").setCatchesHits(false);
    // No callback runs for this value, so whatever the slider drives is set to match by hand: both
    // fills at 0.5, the text at "50%" and the handle in the middle. Change them together.
    slider.setValueWithoutNotify(0.5f);
    dw::Ref<dw::LayoutRect> handleRect = handle.getComponent<dw::LayoutRect>();
    dw::Ref<dw::Image> radialRef = &radial, barRef = &bar2;
    dw::Ref<dw::Text> gaugeTextRef = &gaugeText;
    slider.onValueChanged.subscribe([=](float v) {
        if (radialRef) radialRef->setFillAmount(v);
        if (barRef) barRef->setFillAmount(v);
        // Adding a half rounds to the nearest whole percent: 0.126 becomes 13.1 and is cut to 13.
        if (gaugeTextRef) gaugeTextRef->setText(std::to_string(static_cast<int>(v * 100.0f + 0.5f)) + "%");
        // Values 0, 0.5 and 1 give -100, 0 and 100, so the handle's centre stops 10 units short of
        // either end of the 220 wide track.
        if (handleRect) handleRect->setAnchoredPosition({(v - 0.5f) * 200.0f, 0.0f});
    });

    // The working button and a disabled one.
    dw::SceneObject& hurt = element(world, canvasObject, "Hurt Button", {0, 0}, {20, 20}, {170, 56});
    image(hurt, "UI/Button", {1.0f, 0.55f, 0.5f, 1});
    auto& button = hurt.addComponent<dw::Button>();
    dw::Text& hurtText = label(world, hurt, "Hurt", 22, dw::Alignment::MiddleCenter, {0.2f, 0.05f, 0.05f, 1});
    dw::Ref<dw::Text> hurtTextRef = &hurtText;
    button.onClick.subscribe([hurtTextRef] {
        ++g_clicks;
        // The flip must come before the caption is chosen, since the caption names what the next
        // click does: at target 1 it reads "Heal".
        g_bloodTarget = g_bloodTarget > 0.5f ? 0.0f : 1.0f;
        if (hurtTextRef) hurtTextRef->setText(g_bloodTarget > 0.5f ? "Heal" : "Hurt");
    });
    dw::SceneObject& off = element(world, canvasObject, "Disabled Button", {0, 0}, {20, 84}, {170, 44});
    image(off, "UI/Button");
    off.addComponent<dw::Button>().setInteractable(false);
    label(world, off, "Disabled", 18, dw::Alignment::MiddleCenter, {0.1f, 0.1f, 0.1f, 1});

    // Toggle: trees on and off.
    dw::SceneObject& toggleObject = element(world, canvasObject, "Trees Toggle", {0, 0}, {20, 140}, {30, 30});
    image(toggleObject, "UI/Slot");
    dw::SceneObject& check = element(world, toggleObject, "Checkmark", {0.5f, 0.5f}, {0, 0}, {20, 20});
    image(check, "", {0.3f, 0.85f, 0.3f, 1}).setCatchesHits(false);
    // The pivot is the right edge, 120 units beyond the box; with a width of 110 the caption
    // therefore begins 10 units to the right of the box.
    dw::SceneObject& toggleLabel = element(world, toggleObject, "Caption", {1, 0.5f}, {120, 0}, {110, 30});
    label(world, toggleLabel, "Trees", 18, dw::Alignment::MiddleLeft);
    auto& toggle = toggleObject.addComponent<dw::Toggle>();
    toggle.setCheckmark(&check);
    // The scene's objects start out shown, so the toggle only has to agree with them and nothing
    // needs to be notified.
    toggle.setIsOnWithoutNotify(true);
    dw::World* w = &world;
    toggle.onValueChanged.subscribe([w](bool on) {
        // The search has to include hidden objects, or a switched-off Nature could not be found to
        // switch it on again. Looking it up on each change also copes with a world that has none.
        // In the sandbox scene the rocks and bushes hang under it too and vanish with the trees.
        if (dw::SceneObject* nature = w->findIncludingHidden("Nature")) nature->setActive(on);
    });

    // Drop-down: the time of day.
    dw::SceneObject& dropObject = element(world, canvasObject, "Time Dropdown", {0, 0}, {20, 180}, {170, 32});
    image(dropObject, "", {0.15f, 0.15f, 0.2f, 0.85f});
    dw::Text& caption = label(world, dropObject, "", 18, dw::Alignment::MiddleCenter);
    auto& dropdown = dropObject.addComponent<dw::Dropdown>();
    dropdown.setCaptionText(&caption);
    // The order is a contract with setTimeOfDay, which receives the position in this list: 0, 1 or
    // 2.
    dropdown.setOptions({"Morning", "Evening", "Night"});
    dropdown.setValueWithoutNotify(0);
    dropdown.onValueChanged.subscribe([w](int index) { setTimeOfDay(*w, index); });
    return canvasObject;
}

} // namespace desktop
