// The render scale round the store: a stored value reads as the nearest of the offered choices.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "frontend/display_settings.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"

namespace {

TEST(DisplaySettingsTest, AStoredScaleReadsAsTheNearestChoiceAndApplies) {
    const std::unique_ptr<dw::PreferenceStore> store = dw::PreferenceStore::openInMemory();
    dw::setActivePreferenceStore(store.get());
    EXPECT_FLOAT_EQ(frontend::DisplaySettings::load().renderScale, 1.0f) << "never chosen: the full window";
    // Nearest means by distance: 0.6 is 0.1 from 0.5 but 0.15 from 0.75, so it reads as 0.5, while
    // 0.7 reads as 0.75. Values beyond the ends take the end, and NaN, which is near nothing,
    // reads as the full scale.
    const struct {
        float stored;
        float read;
    } cases[] = {
        {0.5f, 0.5f}, {0.75f, 0.75f}, {1.0f, 1.0f}, {0.6f, 0.5f}, {0.7f, 0.75f},
        {0.0f, 0.5f}, {-3.0f, 0.5f}, {4.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        dw::prefs().setFloat("RenderScale", c.stored);
        EXPECT_FLOAT_EQ(frontend::DisplaySettings::load().renderScale, c.read);
    }
    dw::World world;
    // The half scale goes through the store and a fresh load before it is applied, covering the
    // whole path.
    frontend::DisplaySettings half;
    half.renderScale = 0.5f;
    half.store();
    frontend::DisplaySettings::load().apply(world);
    EXPECT_FLOAT_EQ(world.display().renderScale, 0.5f);
    // The store is a local, so the global pointer is cleared before it is destroyed.
    dw::setActivePreferenceStore(nullptr);
}

} // namespace
