#include <gtest/gtest.h>

#include "desktop/font_finder.h"

#include <filesystem>

namespace desktop {
namespace {

// The interface's faces come from fontconfig, wherever the system keeps them.
TEST(FontFinder, FindsTheRegularAndBoldFacesOfTheInterfaceFont) {
    const std::string regular = findFontFile(kUiFontFamily, false);
    const std::string bold = findFontFile(kUiFontFamily, true);
    ASSERT_FALSE(regular.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(regular)) << regular;
    EXPECT_NE(regular.find("DejaVuSans"), std::string::npos) << regular;
    EXPECT_NE(bold.find("Bold"), std::string::npos) << bold;
    EXPECT_NE(regular, bold);
}

} // namespace
} // namespace desktop
