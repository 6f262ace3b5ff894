/*
 * Asks fontconfig for the installed font closest to a family and weight and returns the path of
 * its file. Any step that fails leaves the result empty.
 */
#include "desktop/font_finder.h"

#include <fontconfig/fontconfig.h>

namespace desktop {

std::string findFontFile(std::string_view family, bool bold) {
    // The configuration is loaded and released on each call, so a caller does well to keep the
    // result.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    const std::string familyName(family);
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>(familyName.c_str()),
                                        FC_WEIGHT, FcTypeInteger, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR,
                                        FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, nullptr);
    std::string file;
    if (pattern) {
        // Fontconfig expects both substitutions to be done before FcFontMatch.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* path = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
                // The path belongs to the match, so it is copied before the match is destroyed.
                file = reinterpret_cast<const char*>(path);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return file;
}

} // namespace desktop
