#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class PickUpItem;

namespace dw {
class Image;
class SceneObject;
class Text;
} // namespace dw

namespace frontend::hud {

// Names what the player can do with what is in front of them, and the key that does it:
// "E  Pick up Wood ×3", "E  Open storage box", "LMB  Hold to chop". The use key (E) does the
// first of these, in this order, without the pointer ever leaving mouse look:
//  1. the stack under the crosshair, within reach;
//  2. the oldest stack in the pickup zone (what the on-screen pickup button takes);
//  3. the first shown HUD button among the offers (the storage box, the campfire, the rack).
// Otherwise it names what a swing of the tool in hand would strike (a tree, a rock, an animal),
// or what tool that takes. In touch play the key is left out: the on-screen buttons do it.
class InteractionPrompt : public dw::Component {
public:
    struct Offer {
        dw::Ref<dw::SceneObject> button;
        std::string caption;
    };
    dw::Ref<dw::SceneObject> player;
    dw::Ref<dw::SceneObject> pickupButton;
    // The picture on the pickup button: the stack it would take.
    dw::Ref<dw::Image> pickupIcon;
    std::vector<Offer> offers;
    // The prompt's parts: the panel, its key cap with the key's label, and the words.
    dw::Ref<dw::SceneObject> panel;
    dw::Ref<dw::SceneObject> keyCap;
    dw::Ref<dw::Text> keyText;
    dw::Ref<dw::Text> words;
    std::string useKey = "E";
    std::string attackKey = "Mouse0";
    float reach = 3.0f;        // world units from the eye
    float aimDegrees = 12.0f;  // how far off the crosshair a stack still counts as aimed at

    // What the prompt says now, without the key; empty when it is hidden.
    const std::string& shownText() const { return m_text; }

protected:
    void onUpdate() override;

private:
    struct Choice {
        std::string text;
        std::string key;   // empty: nothing for the use key to do
        enum class Act { None, Aimed, Zone, Offer } act = Act::None;
        dw::Ref<PickUpItem> stack;
        dw::Ref<dw::SceneObject> button;
    };
    Choice choose();
    PickUpItem* aimedStack() const;
    std::string strikeText();
    void act(const Choice& choice);
    void show(const Choice& choice);

    std::string m_text;
};

// What a stack on the ground holds: its item's name, count and icon.
struct StackView {
    std::string name;
    int count = 1;
    std::string icon;
    // "Wood ×3", or just "Wood" for one.
    std::string label() const;
};
StackView viewOf(const PickUpItem& stack);

} // namespace frontend::hud
