// The advert banner has its side of the screen to itself: on whichever edge the ad settings put
// it, no control of the HUD and not the hotbar lies under it.
#include "gameplay_scene_fixture.h"

#include "ads/ads_controller.h"
#include "ads/ads_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/hit_test_group.h"

namespace gameplay_test {
namespace {

class GamePlayBannerTest : public GamePlaySceneTest {
protected:
    void TearDown() override {
        AdsController::resetInstance();
        GamePlaySceneTest::TearDown();
    }
    // The banner space of a controller built with this position, shown as when a banner is up.
    dw::SceneObject& bannerAt(int position) {
        ads::AdsSettings settings;
        settings._BannerPostions = position;
        dw::World::ConstructionScope scope(world);
        dw::SceneObject& root = world.createObject("AdsController");
        world.scenes().keepAcrossLoads(root);
        ads::buildAdsController(root, settings);
        dw::SceneObject& space = *root.getComponent<AdsController>()->_BannerSpace;
        space.setActive(true);
        return space;
    }
    static bool overlaps(const dw::UiRect& a, const dw::UiRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
    // Every shown control and the hotbar that the banner's rectangle covers.
    std::vector<std::string> covered(const dw::SceneObject& banner) {
        const dw::UiRect space = banner.getComponent<dw::LayoutRect>()->screenRect();
        std::vector<std::string> names;
        std::vector<dw::SceneObject*> look = {hud("Hotbar")};
        for (dw::Button* button : world.findComponents<dw::Button>()) look.push_back(&button->object());
        for (dw::SceneObject* thing : look) {
            if (!thing || !thing->activeInHierarchy() || dw::HitTestGroup::alphaAt(*thing) == 0.0f) continue;
            if (overlaps(space, thing->getComponent<dw::LayoutRect>()->screenRect())) names.push_back(thing->name());
        }
        return names;
    }
};

TEST_F(GamePlayBannerTest, TheBannersEdgeIsKeptClearOfTheHud) {
    for (int position : {0, 1, 2, 5}) {
        SCOPED_TRACE(position);
        dw::SceneObject& banner = bannerAt(position);
        start(6);
        run(0.2f);
        const glm::vec2 edge = ads::bannerAnchor(position);
        const dw::UiRect space = banner.getComponent<dw::LayoutRect>()->screenRect();
        const float middle = world.find("Canvas")->getComponent<dw::LayoutRect>()->screenRect().center().y;
        EXPECT_EQ(space.center().y > middle, edge.y == 1.0f) << "the banner sits on the side its position names";
        EXPECT_EQ(covered(banner), std::vector<std::string>{});
        AdsController::resetInstance();
        world.destroyImmediate(*banner.parent());
    }
}

} // namespace
} // namespace gameplay_test
