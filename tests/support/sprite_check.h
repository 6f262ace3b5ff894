#pragma once
// A sprite name without a file draws as a plain rectangle on the desktop, so a typo or a missing
// picture only shows to a player who opens that panel. Scene tests ask for the names that have none.

#include <string>
#include <vector>

#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"

namespace test_support {

// Every sprite named by an image of the scene, hidden ones included, plus the extra names given
// (pictures a controller swaps in later), that has no picture file.
inline std::vector<std::string> spritesWithoutPicture(dw::World& world, std::vector<std::string> names = {}) {
    for (dw::Image* image : world.findComponents<dw::Image>(true)) {
        if (!image->sprite().empty()) names.push_back(image->sprite());
    }
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        if (!world.resources().filePath(name)) missing.push_back(name);
    }
    return missing;
}

} // namespace test_support
