/*
 * Keeps a font size usable: 0 or -5 is stored as 1.
 */
#include "platform/ui/text.h"

#include <algorithm>

namespace dw {

void Text::setFontSize(int size) { m_fontSize = std::max(size, 1); }

} // namespace dw
