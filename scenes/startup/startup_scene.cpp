/*
 * Builds the first screen the player sees and the services that have to exist before it. Display
 * settings, sound, adverts and the log switch are set up first; then come the controller, the
 * canvas and the two panels the controller works with. Both panels start hidden and reach the
 * controller as pointers, while the consent buttons call back into it through lambdas. The
 * builders share one Maker, which carries the world, the controller and the look.
 */
#include "scenes/startup/startup_scene.h"

#include <functional>
#include <string>

#include "ads/ads_settings.h"
#include "frontend/display_settings.h"
#include "frontend/sound_manager.h"
#include "frontend/startup/privcy_controller.h"
#include "frontend/ui/logs_manager.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"
#include "scenes/common/canvas_maker.h"

namespace scenes {
namespace {

constexpr dw::Colour kSea{0.08f, 0.32f, 0.45f, 1.0f};
constexpr dw::Colour kPanel{0.1f, 0.12f, 0.16f, 0.92f};
constexpr dw::Colour kLight{0.96f, 0.95f, 0.9f, 1.0f};
constexpr dw::Colour kInk{0.18f, 0.13f, 0.08f, 1.0f};
constexpr dw::Colour kButtonFace{0.93f, 0.86f, 0.7f, 1.0f};
constexpr dw::Colour kAcceptFace{0.55f, 0.82f, 0.45f, 1.0f};
// Shared by the background and the loading picture, so that both cover the same area.
constexpr glm::vec2 kScreen{1280.0f, 720.0f};

// The pieces are joined into one string with nothing added between them, so a piece that ends in
// mid-sentence needs its own trailing space. The text quotes the caption of the Accept button;
// change the two together.
constexpr const char* kConsentText =
    "Welcome aboard! Before you set sail, please take a moment to read how we look after your "
    "data.\n\nTo keep the game free we show adverts from our advertising partners, and we count a "
    "few anonymous game events, such as starting the game or finishing a mission, to make "
    "Driftwood better. Nothing we collect tells us who you are.\n\nBy tapping \"Accept\" you agree "
    "to our Privacy Policy and Terms of Use.";

constexpr CanvasLook kStartUpLook{kPanel, kLight, kButtonFace, kInk};

using Maker = CanvasMaker<PrivcyController>;

// Adds font size and alignment to the maker's plain text. It returns the text so that a caller can
// go on with setBold in the same statement.
dw::Text& caption(Maker& make, const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                  std::string value, int fontSize, dw::Alignment alignment = dw::Alignment::MiddleCenter) {
    dw::Text& written = make.text(name, parent, centre, size, std::move(value));
    written.setFontSize(fontSize);
    written.setAlignment(alignment);
    return written;
}

// Builds the links and the Accept button alike. The face colour is set on the Image of the
// button's own object, after the maker has applied its look, so it replaces the look's button
// colour.
void linkButton(Maker& make, const std::string& name, dw::SceneObject& parent, glm::vec2 centre,
                const std::string& title, const dw::Colour& face, Maker::Action action) {
    dw::Button& button = make.button(name, parent, centre, {230.0f, 60.0f}, std::move(action));
    button.object().getComponent<dw::Image>()->setColour(face);
    dw::Text& label = make.label(button, title);
    label.setFontSize(22);
    label.setBold(true);
}

// Measured from the dialog's centre, the title covers 170 to 230, the message -100 to 160 and the
// buttons -210 to -150, within a half height of 250. A longer text has 50 units below it before it
// meets the buttons.
void buildConsentDialog(Maker& make, dw::SceneObject& canvas, PrivcyController& controller) {
    dw::Image& dialog = make.image("PrivcyDlg", canvas, {0.0f, -10.0f}, {820.0f, 500.0f}, kPanelArt);
    dialog.setColour(kPanel);
    dialog.object().setActive(false);  // shown by the controller until the terms are accepted
    controller.PrivcyDlg = &dialog.object();
    dw::SceneObject& box = dialog.object();
    caption(make, "Title", box, {0.0f, 200.0f}, {760.0f, 60.0f}, "Privacy Policy", 34).setBold(true);
    caption(make, "Message", box, {0.0f, 30.0f}, {740.0f, 260.0f}, kConsentText, 20, dw::Alignment::UpperLeft);
    // Three buttons 230 wide at -250, 0 and 250 leave 20 between them and end at 365 on either
    // side, inside the dialog's half width of 410.
    linkButton(make, "PrivacyPolicyButton", box, {-250.0f, -180.0f}, "Privacy Policy", kButtonFace,
               [](PrivcyController& c) { c.OpenLink(kPrivacyAddress); });
    linkButton(make, "TermsButton", box, {0.0f, -180.0f}, "Terms of Use", kButtonFace,
               [](PrivcyController& c) { c.OpenLink(kTermsAddress); });
    linkButton(make, "AcceptButton", box, {250.0f, -180.0f}, "Accept", kAcceptFace,
               [](PrivcyController& c) { c.Privcy(); });
}

// The controller gets the Image here, not the object as with PrivcyDlg. The text is a child of the
// picture, so hiding the picture hides it too.
void buildLoadingScreen(Maker& make, dw::SceneObject& canvas, PrivcyController& controller) {
    dw::Image& screen = make.image("Loading", canvas, {0.0f, 0.0f}, kScreen, "Loading/1");
    screen.setColour(dw::kWhite);
    screen.object().setActive(false);
    controller.Loading = &screen;
    caption(make, "LoadingText", screen.object(), {0.0f, -300.0f}, {600.0f, 50.0f}, "Loading...", 28).setBold(true);
}

} // namespace

void buildStartUpScene(dw::World& world) {
    dw::World::ConstructionScope scope(world);
    // The window draws at the player's render scale from the first frame on.
    frontend::DisplaySettings::load().apply(world);
    // The manager outlives this scene; a second visit (the return to the first scene) keeps the one
    // that already plays, rather than start a second music source beside it.
    if (!SoundManager::Instance && !world.findComponent<SoundManager>(true)) {
        // Reached only when the static Instance is unset and the search of the world finds no
        // manager either; one hit is enough to keep what is there.
        makeSoundManager(world);
    }
    // The ad controller starts its networks here, so that the first advert of the menu is ready;
    // it lives on through every later scene, and a second one removes itself.
    ads::makeAdsController(world);
    // The release switch for the game's log; left on, the command line's level decides.
    world.createObject("LogsManager").addComponent<LogsManager>();

    // Made before the canvas because the Maker below needs the controller, and the panel builders
    // write into its fields.
    dw::SceneObject& root = world.createObject("PrivcyController");
    auto& controller = root.addComponent<PrivcyController>();

    dw::SceneObject& canvas = world.createObject("Canvas");
    canvas.setTag("Canvas");
    canvas.addComponent<dw::Canvas>();
    canvas.addComponent<dw::LayoutRect>();
    Maker make(world, controller, kStartUpLook);
    // Created first so that it lies behind the rest; the loading screen is built last and covers
    // the consent dialog.
    make.image("Background", canvas, {0.0f, 0.0f}, kScreen).setColour(kSea);
    caption(make, "GameTitle", canvas, {0.0f, 300.0f}, {900.0f, 90.0f}, "Driftwood", 56).setBold(true);
    buildConsentDialog(make, canvas, controller);
    buildLoadingScreen(make, canvas, controller);
}

} // namespace scenes

void registerStartUpScene(dw::SceneManager& manager) {
    manager.registerScene(scenes::kStartUpSceneName, [](dw::World& world) { scenes::buildStartUpScene(world); });
}
