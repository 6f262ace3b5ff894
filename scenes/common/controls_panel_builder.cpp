/*
 * Builds the controls settings panel: sliders and tick boxes on the left, one row per game action
 * on the right, and a button to close it. The controller component is added early, because the
 * maker and every row refer to it; the rows then fill in its references to the widgets. Input
 * travels back through callbacks that call the controller only while it still exists.
 */
#include "scenes/common/controls_panel_builder.h"

#include "frontend/controls_panel.h"
#include "frontend/key_bindings_file.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace scenes {
namespace {

using Maker = CanvasMaker<frontend::ControlsPanel>;

// These are centres, not left edges. A caption 230 wide at -320 spans -435 to -205, which leaves 5
// units before a slider spanning -200 to -40.
constexpr float kLabelX = -320.0f;
constexpr float kControlX = -120.0f;
constexpr glm::vec2 kLabel{230.0f, 40.0f};
constexpr glm::vec2 kSlider{160.0f, 26.0f};

dw::Text& caption(Maker& make, dw::SceneObject& panel, const std::string& name, const std::string& words, float y) {
    // The suffix keeps the caption from sharing a name with its control, which is a child of the
    // same panel.
    dw::Text& text = make.text(name + "Caption", panel, {kLabelX, y}, kLabel, words);
    text.setAlignment(dw::Alignment::MiddleLeft);
    text.setFontSize(20);
    return text;
}

// A slider over its track with a bar showing the value, and the value written beside it.
dw::Slider& sliderRow(Maker& make, dw::SceneObject& panel, frontend::ControlsPanel& owner, const std::string& name,
                      const std::string& words, float y, dw::Ref<dw::Image>& bar, dw::Ref<dw::Text>& value) {
    caption(make, panel, name, words, y);
    dw::Image& track = make.image(name, panel, {kControlX, y}, kSlider);
    track.setColour({0.3f, 0.34f, 0.4f, 1.0f});
    auto& slider = track.object().addComponent<dw::Slider>();
    dw::Image& fill = make.image("Fill", track.object(), {0.0f, 0.0f}, kSlider);
    fill.setColour(make.look().buttonFace);
    fill.setFillMethod(dw::FillMethod::Horizontal);
    // The bar covers the whole track, so it lets hits through to the track, the object that
    // carries the slider.
    fill.setCatchesHits(false);
    bar = &fill;
    // Relative to the track's centre: 80 + 40 = 120, so the text, 70 wide, starts at 85, 5 units
    // past the track's right edge.
    dw::Text& shown = make.text("Value", track.object(), {kSlider.x * 0.5f + 40.0f, 0.0f}, {70.0f, 30.0f});
    shown.setAlignment(dw::Alignment::MiddleLeft);
    value = &shown;
    dw::Ref<frontend::ControlsPanel> target = &owner;
    // The new value is not passed on; the controller is only told that something changed. It is
    // held by a reference that is tested on each call, so a change after it is gone does nothing.
    slider.onValueChanged.subscribe([target](float) {
        if (frontend::ControlsPanel* p = target.get()) p->changed();
    });
    return slider;
}

// A tick box: the tick shows while it is on.
dw::Toggle& toggleRow(Maker& make, dw::SceneObject& panel, frontend::ControlsPanel& owner, const std::string& name,
                      const std::string& words, float y) {
    caption(make, panel, name, words, y);
    // Lines the box's left edge up with the sliders': -120 - 80 + 18 = -182, and half the box's
    // width of 36 further left is -200.
    dw::Image& box = make.image(name, panel, {kControlX - kSlider.x * 0.5f + 18.0f, y}, {36.0f, 36.0f}, kButtonArt);
    box.setColour(make.look().buttonFace);
    auto& toggle = box.object().addComponent<dw::Toggle>();
    dw::Image& tick = make.image("Tick", box.object(), {0.0f, 0.0f}, {30.0f, 30.0f}, "Hud/Tick");
    tick.setColour(make.look().buttonInk);
    tick.setCatchesHits(false);
    // This also applies the toggle's present state, so the tick is hidden at once: a new toggle is
    // off.
    toggle.setCheckmark(&tick.object());
    dw::Ref<frontend::ControlsPanel> target = &owner;
    toggle.onValueChanged.subscribe([target](bool) {
        if (frontend::ControlsPanel* p = target.get()) p->changed();
    });
    return toggle;
}

// The game's actions down the right of the panel: the caption, then a button for the key and one
// for the pad's button, each waiting for a new one when pressed.
void bindingRows(Maker& make, dw::SceneObject& panel, frontend::ControlsPanel& owner) {
    dw::Text& heading = make.text("KeysTitle", panel, {240.0f, 226.0f}, {400.0f, 30.0f}, "Key          Pad");
    heading.setAlignment(dw::Alignment::MiddleRight);
    heading.setFontSize(16);
    float y = 200.0f;
    // The defaults supply the actions, their captions and which of them are fixed. The key and pad
    // labels start empty, so what is bound now has to be written into them later.
    const dw::KeyBindings actions = frontend::defaultBindings(make.world().resources());
    for (const dw::KeyBinding& binding : actions.all()) {
        dw::SceneObject& row = make.rect(binding.action, panel, {240.0f, y}, {400.0f, 24.0f});
        dw::Text& caption = make.text("Caption", row, {-90.0f, 0.0f}, {220.0f, 24.0f}, binding.caption);
        caption.setAlignment(dw::Alignment::MiddleLeft);
        caption.setFontSize(15);
        frontend::ControlsPanel::Row shown{binding.action, {}, {}};
        // The offsets are the centres of buttons 84 wide: the key's ends at 112 and the pad's
        // begins at 118.
        for (const auto& [name, x] : {std::pair{"Key", 70.0f}, std::pair{"Pad", 160.0f}}) {
            // The callback keeps its own copy of the name, since it outlives this loop and the
            // list of bindings. Both buttons of a row pass the same action.
            const std::string action = binding.action;
            dw::Button& press = make.button(name, row, {x, 0.0f}, {84.0f, 22.0f}, [action](frontend::ControlsPanel& p) { p.rebind(action); });
            // A fixed action still gets its row and labels, but its buttons cannot be pressed.
            press.setInteractable(!binding.fixed);
            dw::Text& label = make.label(press, "");
            label.setFontSize(13);
            (std::string(name) == "Key" ? shown.key : shown.pad) = &label;
        }
        // Stored once both label references are set, in the order of the bindings.
        owner.rows.push_back(std::move(shown));
        // The step equals the row height, so rows touch without a gap: centres at 200, 176, 152
        // and so on.
        y -= 24.0f;
    }
    dw::Text& clash = make.text("Conflicts", panel, {-170.0f, -110.0f}, {300.0f, 50.0f});
    clash.setColour({1.0f, 0.45f, 0.4f, 1.0f});
    clash.setWraps(true);
    clash.setFontSize(16);
    owner.conflicts = &clash;
    make.label(make.button("Defaults", panel, {-170.0f, -175.0f}, {200.0f, 40.0f},
                           [](frontend::ControlsPanel& p) { p.restoreDefaults(); }),
               "Default keys")
        .setFontSize(18);
}

} // namespace

dw::SceneObject& buildControlsPanel(dw::World& world, dw::SceneObject& parent, const CanvasLook& look) {
    dw::SceneObject& panel = world.createObject("ControlsDlg", &parent);
    auto& area = panel.addComponent<dw::LayoutRect>();
    area.setSize({920.0f, 580.0f});
    // Solid: it opens over other settings, whose words must not show through.
    panel.addComponent<dw::Image>().setColour({look.panel.r, look.panel.g, look.panel.b, 1.0f});
    // Must exist before the maker, whose buttons act on it, and before the rows, which write into
    // its fields.
    auto& owner = panel.addComponent<frontend::ControlsPanel>();
    Maker make(world, owner, look);

    dw::Text& title = make.text("Title", panel, {0.0f, 250.0f}, {600.0f, 50.0f}, "Controls");
    title.setAlignment(dw::Alignment::MiddleCenter);
    title.setFontSize(30);
    // The slider comes back as the result, while its bar and value text are written straight into
    // the controller's fields. The four rows on this side sit 65 apart, at 170, 105, 40 and -25.
    owner.sensitivity = &sliderRow(make, panel, owner, "LookSensitivity", "Mouse sensitivity", 170.0f,
                                   owner.sensitivityBar, owner.sensitivityValue);
    owner.invertY = &toggleRow(make, panel, owner, "InvertLook", "Invert mouse Y", 105.0f);
    owner.fieldOfView = &sliderRow(make, panel, owner, "FieldOfView", "Field of view", 40.0f, owner.fieldOfViewBar,
                                   owner.fieldOfViewValue);
    owner.subtitles = &toggleRow(make, panel, owner, "Subtitles", "Subtitles for sounds", -25.0f);
    bindingRows(make, panel, owner);

    // Done hides the panel and destroys nothing, so the controller's references still hold when it
    // is shown again.
    make.label(make.button("Done", panel, {0.0f, -245.0f}, {220.0f, 56.0f},
                           [](frontend::ControlsPanel& p) { p.object().setActive(false); }),
               "Done")
        .setFontSize(22);
    // Hidden only after everything is built; the panel stays out of sight until something sets it
    // active.
    panel.setActive(false);
    return panel;
}

} // namespace scenes
