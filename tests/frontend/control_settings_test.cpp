// The control settings round the store: out-of-range or broken values come back within their
// ranges, and applying them sets the look and the main camera's view.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frontend/control_settings.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/camera_component.h"
#include "platform/ui/input_state.h"

namespace {

// Gives each test its own empty in-memory store and makes it the active one, which is where
// dw::prefs() and the settings read and write. Nothing stored by one test reaches the next.
class ControlSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
    }
    // Clears the global pointer while m_store is still alive; the member is destroyed only after
    // this, with the fixture.
    void TearDown() override { dw::setActivePreferenceStore(nullptr); }
    std::unique_ptr<dw::PreferenceStore> m_store;
};

TEST_F(ControlSettingsTest, StoredValuesComeBackWithinTheirRanges) {
    const frontend::ControlSettings fresh = frontend::ControlSettings::load();
    EXPECT_FLOAT_EQ(fresh.sensitivity, 1.0f);
    EXPECT_FALSE(fresh.invertY);
    // The same number goes into both keys, so each row tests two ranges at once. 900 comes back as
    // the upper ends 3 and 100, while 1.5 is a valid sensitivity but lies below the smallest field
    // of view and is raised to 50. NaN has no nearest end, because it compares false with
    // everything, so it gives 1 and 65 instead.
    const struct {
        float stored;
        float sensitivity;
        float fieldOfView;
    } cases[] = {
        {0.0f, 0.2f, 50.0f},
        {900.0f, 3.0f, 100.0f},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f, 65.0f},
        {1.5f, 1.5f, 50.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        dw::prefs().setFloat("LookSensitivity", c.stored);
        dw::prefs().setFloat("FieldOfView", c.stored);
        const frontend::ControlSettings read = frontend::ControlSettings::load();
        EXPECT_FLOAT_EQ(read.sensitivity, c.sensitivity);
        EXPECT_FLOAT_EQ(read.fieldOfView, c.fieldOfView);
    }
    // Both flags are set to true and read back through fresh loads, so the values must have passed
    // through the store and not merely stayed in this object.
    frontend::ControlSettings set;
    set.invertY = true;
    set.subtitles = true;
    set.store();
    EXPECT_TRUE(frontend::ControlSettings::load().invertY);
    EXPECT_TRUE(frontend::ControlSettings::load().subtitles);
}

TEST_F(ControlSettingsTest, ApplyingSetsTheLookAndTheMainCamerasView) {
    dw::World world;
    dw::SceneObject* eye = nullptr;
    {
        dw::World::ConstructionScope scope(world);
        eye = &world.createObject("Main Camera");
        // apply is given only the world and has to find the camera in it, so the object carries
        // both the name and the tag of a main camera.
        eye->setTag("MainCamera");
        eye->addComponent<dw::CameraComponent>();
    }
    frontend::ControlSettings settings;
    settings.sensitivity = 2.5f;
    settings.invertY = true;
    settings.fieldOfView = 80.0f;
    // Applies settings that were never stored, which shows that apply works from the object's own
    // fields.
    settings.apply(world);
    EXPECT_FLOAT_EQ(dw::InputState::of(world).lookSettings().sensitivity, 2.5f);
    EXPECT_TRUE(dw::InputState::of(world).lookSettings().invertY);
    EXPECT_FLOAT_EQ(eye->getComponent<dw::CameraComponent>()->fieldOfView, 80.0f);
}

} // namespace
