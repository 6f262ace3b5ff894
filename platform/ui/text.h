#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace dw {

// A run of text inside its element's rectangle.
class Text : public Graphic {
public:
    static constexpr int kDefaultFontSize = 14;
    static constexpr const char* kDefaultFont = "DejaVuSans";

    const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }

    int fontSize() const { return m_fontSize; }
    // Sizes below 1 become 1.
    void setFontSize(int size);
    const std::string& font() const { return m_font; }
    void setFont(std::string font) { m_font = std::move(font); }
    bool bold() const { return m_bold; }
    void setBold(bool bold) { m_bold = bold; }

    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment alignment) { m_alignment = alignment; }
    // Wrapped text breaks lines at the rectangle's width; otherwise it runs past it.
    bool wraps() const { return m_wraps; }
    void setWraps(bool wraps) { m_wraps = wraps; }

private:
    std::string m_text;
    std::string m_font = kDefaultFont;
    int m_fontSize = kDefaultFontSize;
    bool m_bold = false;
    Alignment m_alignment = Alignment::UpperLeft;
    bool m_wraps = true;
};

} // namespace dw
