/*
 * Reads the advertising settings from JSON and builds the controller's object from them. loadAsset
 * checks the data, adsControllerTemplate wraps the loaded values or the defaults in a template,
 * and the template's builder runs buildAdsController on a root object. That adds the canvas, the
 * controller and its hidden overlay children, and gives the controller references to them. The
 * controller's lifecycle waits for a construction scope, so it starts with its fields filled.
 * AdsController::Instance uses the template; makeAdsController builds directly.
 */
#include "ads/ads_settings.h"

#include <utility>

#include "ads/ads_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

namespace ads {
namespace {

// Above every scene's own interface: the loading screen covers it.
constexpr int kOverlaySortOrder = 100;

// Returns false only for a member that is present with the wrong type; an absent one leaves out at
// its default. A fractional number still converts to an int, so 2.7 is read as 2.
template <class T>
bool readMember(const nlohmann::json& in, const char* name, T& out, std::string& whyNot) {
    const auto it = in.find(name);
    if (it == in.end()) return true;
    try {
        out = it->get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        whyNot = std::string("member \"") + name + "\" has the wrong type";
        return false;
    }
}

// The same range that bannerPosition and bannerAnchor understand; a new position code has to be
// added in all three.
bool validPosition(int code) { return code >= 0 && code <= 6; }

// A hidden child of the overlay, stretched over it or placed at a point.
dw::SceneObject& overlayChild(dw::World& world, dw::SceneObject& overlay, const char* name, glm::vec2 anchorMin,
                              glm::vec2 anchorMax, glm::vec2 size) {
    dw::SceneObject& child = world.createObject(name, &overlay);
    auto& rect = child.addComponent<dw::LayoutRect>();
    rect.setAnchors(anchorMin, anchorMax);
    // The size comes on top of the span between the anchors. Anchors 0 to 1 with a zero offset
    // fill the overlay, while equal anchors make the offset the full size.
    rect.setSizeOffset(size);
    // Placed at a point, the child sits on that side of it: a banner at the bottom edge stays on screen.
    if (anchorMin == anchorMax) rect.setPivot(anchorMin);
    child.addComponent<dw::Image>();
    // Starts hidden; the controller switches it on through the reference it is given.
    child.setActive(false);
    return child;
}

} // namespace

// Used for both anchor and pivot. Code 5 gives {1, 0}, which puts the banner's bottom right corner
// on the bottom right corner of the screen.
glm::vec2 bannerAnchor(int position) {
    switch (position) {
        case 1: return {0.5f, 0.0f};
        case 2: return {0.0f, 1.0f};
        case 3: return {1.0f, 1.0f};
        case 4: return {0.0f, 0.0f};
        case 5: return {1.0f, 0.0f};
        case 6: return {0.5f, 0.5f};
        // Code 0 has no case of its own and lands here.
        default: return {0.5f, 1.0f};
    }
}

bool loadAsset(const nlohmann::json& in, AdsSettings& out, std::string& whyNot) {
    if (!in.is_object()) {
        whyNot = "the settings are not a JSON object";
        return false;
    }
    // Filled apart from out, so a refused file leaves the caller's settings untouched.
    AdsSettings read;
    // The chain stops at the first bad member, so whyNot names that one and later members are not
    // read.
    const bool ok = readMember(in, "TestIds", read.TestIds, whyNot) && readMember(in, "BannerID", read.BannerID, whyNot) &&
                    readMember(in, "NativeBannerID", read.NativeBannerID, whyNot) &&
                    readMember(in, "InterstitialID", read.InterstitialID, whyNot) &&
                    readMember(in, "RewardedVideoID", read.RewardedVideoID, whyNot) &&
                    readMember(in, "VideoNetworkID", read.VideoNetworkID, whyNot) &&
                    readMember(in, "VideoInterstitialID", read.VideoInterstitialID, whyNot) &&
                    readMember(in, "VideoRewardedID", read.VideoRewardedID, whyNot) &&
                    readMember(in, "_BannerPostions", read._BannerPostions, whyNot) &&
                    readMember(in, "_NativeBannerPostions", read._NativeBannerPostions, whyNot) &&
                    readMember(in, "ExculdeDevicesList", read.ExculdeDevicesList, whyNot);
    if (!ok) return false;
    // Missing positions pass, since their default is 0. A single code of 7 refuses the file even
    // when the ids are fine.
    if (!validPosition(read._BannerPostions) || !validPosition(read._NativeBannerPostions)) {
        whyNot = "a banner position is not one of 0..6";
        return false;
    }
    out = std::move(read);
    return true;
}

void buildAdsController(dw::SceneObject& root, const AdsSettings& settings) {
    dw::World& world = root.world();
    // Holds back the controller's lifecycle while the fields are filled. Its onStart reads the
    // test flag, the ids and the device list, and hides the loading screen, so it must not run
    // halfway through.
    dw::World::ConstructionScope scope(world);
    root.addComponent<dw::Canvas>().setSortOrder(kOverlaySortOrder);
    root.addComponent<dw::LayoutRect>();
    auto& controller = root.addComponent<AdsController>();
    controller.TestIds = settings.TestIds;
    controller.BannerID = settings.BannerID;
    controller.NativeBannerID = settings.NativeBannerID;
    controller.InterstitialID = settings.InterstitialID;
    controller.RewardedVideoID = settings.RewardedVideoID;
    controller.VideoNetworkID = settings.VideoNetworkID;
    controller.VideoInterstitialID = settings.VideoInterstitialID;
    controller.VideoRewardedID = settings.VideoRewardedID;
    controller._BannerPostions = settings._BannerPostions;
    controller._NativeBannerPostions = settings._NativeBannerPostions;
    controller.ExculdeDevicesList = settings.ExculdeDevicesList;

    const dw::AdSize banner = dw::AdSize::standardBanner();
    const dw::AdSize rectangle = dw::AdSize::mediumRectangle();
    dw::SceneObject& loading = overlayChild(world, root, "LoadingScreen", {0, 0}, {1, 1}, {0, 0});
    loading.getComponent<dw::Image>()->setColour({0.0f, 0.0f, 0.0f, 1.0f});
    controller._LoadingScreen = loading.ref();
    const glm::vec2 bannerAt = bannerAnchor(settings._BannerPostions);
    // Both anchors are the same point, so overlayChild sets the pivot there as well and the
    // placeholder lies against the edge or corner its code names.
    dw::SceneObject& bannerSpace =
        overlayChild(world, root, "BannerSpace", bannerAt, bannerAt, {float(banner.width), float(banner.height)});
    // The networks are stand-ins that draw nothing, so the space says what would be there.
    bannerSpace.getComponent<dw::Image>()->setColour({0.12f, 0.12f, 0.14f, 0.9f});
    dw::SceneObject& caption = world.createObject("Label", &bannerSpace);
    auto& area = caption.addComponent<dw::LayoutRect>();
    // Stretched over the placeholder, so the centred caption follows its size.
    area.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    area.setSizeOffset({0.0f, 0.0f});
    area.setAnchoredPosition({0.0f, 0.0f});
    auto& text = caption.addComponent<dw::Text>();
    text.setText("Advertisement");
    text.setFontSize(18);
    text.setAlignment(dw::Alignment::MiddleCenter);
    text.setColour({0.8f, 0.8f, 0.8f, 1.0f});
    // The caption is only a label and lets pointer hits pass.
    text.setCatchesHits(false);
    controller._BannerSpace = bannerSpace.ref();
    const glm::vec2 nativeAt = bannerAnchor(settings._NativeBannerPostions);
    controller._NativeSpace =
        overlayChild(world, root, "NativeSpace", nativeAt, nativeAt, {float(rectangle.width), float(rectangle.height)}).ref();
    // A 120 by 120 square in the middle of the screen, taken down again by the rewarded callbacks
    // of either network.
    controller._RewardedLoading = overlayChild(world, root, "RewardedLoading", {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 120}).ref();
}

dw::ObjectTemplate adsControllerTemplate(dw::World& world) {
    std::shared_ptr<AdsSettings> loaded = world.resources().load<AdsSettings>(kAdsControllerResource);
    if (!loaded) {
        dw::log::error("AdsController: the resource \"{}\" is missing or broken; the controller starts without ids and "
                       "shows no ads",
                       kAdsControllerResource);
    }
    // A copy, which the builder below captures by value, so building from the template later does
    // not depend on the loaded resource.
    AdsSettings settings = loaded ? *loaded : AdsSettings{};
    return dw::ObjectTemplate{kAdsControllerResource,
                              [settings](dw::SceneObject& root) { buildAdsController(root, settings); }};
}

dw::SceneObject& makeAdsController(dw::World& world) {
    dw::ObjectTemplate made = adsControllerTemplate(world);
    // Opened before the object exists and held until it is built. The scope inside
    // buildAdsController nests in this one, so nothing starts when that inner scope ends.
    dw::World::ConstructionScope scope(world);
    dw::SceneObject& root = world.createObject(made.name);
    made.build(root);
    return root;
}

} // namespace ads
