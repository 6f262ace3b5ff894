/*
 * Turns an alignment into fractions by its place in the enum.
 */
#include "platform/ui/ui_types.h"

namespace dw {

glm::vec2 alignmentFractions(Alignment alignment) {
    const int i = static_cast<int>(alignment);
    // Relies on the enumerators running row by row: MiddleRight is 5, so x is 2 * 0.5 = 1 and y is
    // 1 * 0.5 = 0.5.
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

} // namespace dw
