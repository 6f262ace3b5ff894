#pragma once

#include <string>
#include <string_view>

namespace desktop {

// The family every text of the interface is drawn in (fonts-dejavu-core).
inline constexpr std::string_view kUiFontFamily = "DejaVu Sans";

// The file of the installed font that fontconfig picks for a family ("DejaVu Sans"), regular or
// bold; empty when fontconfig has no font at all. fontconfig may substitute a similar family.
std::string findFontFile(std::string_view family, bool bold);

} // namespace desktop
