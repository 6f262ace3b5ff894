/*
 * Works in two passes, because the total run along the layout axis must be known before alignment
 * can turn the leftover room into a start position.
 */
#include "platform/ui/linear_layout.h"

#include "platform/ui/layout_rect.h"

namespace dw {

void LinearLayout::arrange() {
    beginArrangement();
    const auto children = laidOutChildren();
    if (children.empty()) return;
    const int along = m_horizontal ? 0 : 1;
    const int across = 1 - along;
    const glm::vec2 room = ownSize() - glm::vec2(padding().horizontal(), padding().vertical());

    std::vector<glm::vec2> sizes;
    float run = 0.0f;
    for (LayoutRect* child : children) {
        glm::vec2 s = child->size();
        if (m_expandAcross) s[across] = room[across];
        run += s[along];
        sizes.push_back(s);
    }
    // The early return for an empty list matters here: size() is unsigned, so 0 - 1 would wrap to
    // a huge count.
    run += m_spacing * static_cast<float>(children.size() - 1);

    const glm::vec2 align = alignmentFractions(childAlignment());
    // With 300 of room, two children of 100 and spacing 20, the run is 220; a fraction of 0.5
    // starts the cursor 40 past the padding.
    float cursor = (along == 0 ? padding().left : padding().top) + (room[along] - run) * align[along];
    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 offset;
        offset[along] = cursor;
        offset[across] = (across == 0 ? padding().left : padding().top) + (room[across] - sizes[i][across]) * align[across];
        place(*children[i], offset, sizes[i]);
        cursor += sizes[i][along] + m_spacing;
    }
}

} // namespace dw
