/*
 * Loads sprite folders into a SpriteRegistry and checks the keys and sizes it gives. A key is the
 * path below the sprites folder without its extension, and the size matches what the PNG header
 * says. The second test builds its own small folder with one good and one bad file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/ui/sprite_registry.h"

namespace dw {
namespace {

TEST(SpriteRegistryTest, LoadsTheGamesSpritesWithTheirPixelSizes) {
    Resources resources;  // the test's asset folder
    SpriteRegistry registry;
    EXPECT_GT(registry.loadFolder(resources), 0);
    const auto* loading = registry.find("Loading/1");
    ASSERT_NE(loading, nullptr);
    EXPECT_GT(loading->size.x, 0);
    EXPECT_GT(loading->size.y, 0);
    ASSERT_TRUE(loading->file.has_value());
    EXPECT_EQ(SpriteRegistry::readPngSize(*loading->file), loading->size);
    EXPECT_EQ(registry.find("Loading/1.png"), nullptr);
}

TEST(SpriteRegistryTest, UnreadableFilesAreSkippedWithAnError) {
    const auto dir = std::filesystem::temp_directory_path() / "dw-sprite-registry-test";
    // Clears what a run that stopped before the final clean-up may have left, since an extra file
    // would change the counts.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sprites" / "UI");
    std::ofstream(dir / "sprites" / "UI" / "Broken.png") << "not a picture";
    {
        // Width 3, height 2: signature, IHDR length and type, then the two sizes.
        std::ofstream png(dir / "sprites" / "UI" / "Tiny.png", std::ios::binary);
        // PNG numbers have the high byte first, so 0, 0, 0, 3 is 3. The file ends after the two
        // sizes, which shows that loading needs only the header and no picture data.
        const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0, 0, 0, 3, 0, 0, 0, 2};
        png.write(reinterpret_cast<const char*>(head), sizeof head);
    }
    Resources resources;
    resources.setRoot(dir);
    SpriteRegistry registry;
    // Has to be in place before loadFolder, or the error about the broken file would be missed.
    log::ScopedCapture capture;
    // The result counts loaded sprites, not files found: two files, one sprite.
    EXPECT_EQ(registry.loadFolder(resources), 1);
    EXPECT_EQ(registry.find("UI/Tiny")->size, glm::ivec2(3, 2));
    EXPECT_FALSE(registry.contains("UI/Broken"));
    EXPECT_EQ(capture.linesAt(log::Level::Error).size(), 1u);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace dw
