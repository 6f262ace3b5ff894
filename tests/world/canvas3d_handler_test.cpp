/*
 * Checks a handler that keeps an interface label over an object in the world. The handler takes a
 * point above the topmost ancestor of the label, projects it through the main camera into newPosi
 * and centres the label there. It scales the label to zero while that point is behind the camera.
 * Tests move the crate, the height or the camera, then step the world before they read the label.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/camera_component.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rect.h"
#include "world/canvas3d_handler.h"
#include "world_fixture.h"

namespace {

// A crate 10 m ahead of the camera carrying its own small interface tree with a label.
class Canvas3dHandlerTest : public WorldTest {
protected:
    Canvas3dHandlerTest() {
        dw::World::ConstructionScope scope(world());
        eye = &world().createObject("Main Camera");
        eye->setTag("MainCamera");
        camera = &eye->addComponent<dw::CameraComponent>();
        crate = &world().createObject("Crate");
        crate->setPosition({0.0f, 0.0f, 10.0f});
        dw::SceneObject& body = world().createObject("Body", crate);
        // The raised body tells root and parent apart: four units above the crate is y = 4, while
        // four above the body would be y = 5.
        body.setLocalPosition({0.0f, 1.0f, 0.0f});
        dw::SceneObject& labelCanvas = world().createObject("LabelCanvas", &body);
        labelCanvas.addComponent<dw::Canvas>();
        labelCanvas.addComponent<dw::LayoutRect>();
        label = &world().createObject("Label", &labelCanvas);
        label->addComponent<dw::LayoutRect>().setSize({100.0f, 20.0f});
        handler = &label->addComponent<Canvas3d_Handler>();
    }

    glm::vec2 labelCentreOnScreen() const { return label->getComponent<dw::LayoutRect>()->screenRect().center(); }
    // Sets the rotation outright, so the angle counts from straight ahead and does not add to the
    // turn before.
    void turnCamera(float degrees) { eye->setRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0))); }

    dw::SceneObject* eye = nullptr;
    dw::CameraComponent* camera = nullptr;
    dw::SceneObject* crate = nullptr;
    dw::SceneObject* label = nullptr;
    Canvas3d_Handler* handler = nullptr;
};

TEST_F(Canvas3dHandlerTest, TheLabelSitsWhereTheCameraSeesThePointAboveTheRoot) {
    world().step();
    const glm::vec3 expected = camera->worldToScreenPoint({0.0f, 4.0f, 10.0f}, dw::Canvas::screenSize());
    EXPECT_NEAR(handler->newPosi.x, expected.x, 1e-3f);
    EXPECT_NEAR(handler->newPosi.y, expected.y, 1e-3f);
    // The camera stands at the origin looking along +z, so the third value is the depth of the
    // point, 10.
    EXPECT_NEAR(handler->newPosi.z, 10.0f, 1e-3f);
    EXPECT_GT(handler->newPosi.y, 540.0f) << "four units above the crate, not above the label's own parent";
    EXPECT_NEAR(labelCentreOnScreen().x, handler->newPosi.x, 1e-2f);
    EXPECT_NEAR(labelCentreOnScreen().y, handler->newPosi.y, 1e-2f);
    EXPECT_EQ(label->localScale(), glm::vec3(1.0f));
}

TEST_F(Canvas3dHandlerTest, TheLabelFollowsTheRootAndTheHeight) {
    world().step();
    const glm::vec2 before = labelCentreOnScreen();
    crate->setPosition({3.0f, 0.0f, 10.0f});
    // Without the extra height the point is level with the camera, which puts it at half the
    // screen height.
    handler->showHeight = 0.0f;
    world().step();
    EXPECT_GT(labelCentreOnScreen().x, before.x + 100.0f);
    EXPECT_NEAR(labelCentreOnScreen().y, 540.0f, 1e-2f) << "the crate is at the camera's height";
}

TEST_F(Canvas3dHandlerTest, BehindTheCameraTheLabelVanishesAndReturnsWhenTurnedBack) {
    struct Turn {
        float degrees;
        float scale;
    };
    // The point's depth is 10 x cos(angle): -10 at 180 degrees and about -8.7 at 150, both behind
    // the camera. The third turn shows that the handler keeps working while the label is scaled to
    // zero.
    for (const Turn& t : {Turn{0.0f, 1.0f}, Turn{180.0f, 0.0f}, Turn{0.0f, 1.0f}, Turn{150.0f, 0.0f}}) {
        turnCamera(t.degrees);
        world().step();
        EXPECT_EQ(label->localScale(), glm::vec3(t.scale)) << "camera turned " << t.degrees << " degrees";
    }
}

TEST_F(Canvas3dHandlerTest, WithoutACameraTheLabelStaysPut) {
    world().step();
    const glm::vec2 placed = labelCentreOnScreen();
    world().destroy(*eye);
    // This step lets the camera go before the crate moves, so a label that still followed would
    // shift in the next one.
    world().step();
    crate->setPosition({5.0f, 0.0f, 10.0f});
    world().step();
    EXPECT_EQ(labelCentreOnScreen(), placed);
}

} // namespace
