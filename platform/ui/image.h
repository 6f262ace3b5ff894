#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace dw {

// How much of an image is drawn. None draws it whole; the others draw the share given by the
// fill amount: a bar growing from one edge, or a pie growing around the centre (radial gauges).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where a fill starts: Left/Right for horizontal bars, Bottom/Top for vertical ones, and the edge
// whose middle a radial fill starts from.
enum class FillOrigin { Left, Right, Bottom, Top };

// A named sprite (see SpriteRegistry) stretched over its element's rectangle, tinted by its
// colour. An image without a sprite is a plain coloured rectangle.
class Image : public Graphic {
public:
    const std::string& sprite() const { return m_sprite; }
    void setSprite(std::string name) { m_sprite = std::move(name); }

    FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod method) { m_fillMethod = method; }
    // 0..1; values outside are clamped, so gauges lowered past empty stay at 0. NaN reads as 0.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);
    FillOrigin fillOrigin() const { return m_fillOrigin; }
    void setFillOrigin(FillOrigin origin) { m_fillOrigin = origin; }
    // Radial fills only.
    bool fillClockwise() const { return m_fillClockwise; }
    void setFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }

    // Keeps the sprite's width-to-height ratio inside the rectangle instead of stretching it.
    bool preserveAspect() const { return m_preserveAspect; }
    void setPreserveAspect(bool preserve) { m_preserveAspect = preserve; }

    // Styling carried with the picture and copied with it by panel restyling.
    const std::string& material() const { return m_material; }
    void setMaterial(std::string material) { m_material = std::move(material); }
    // Sliced sprites (nine-patch panels) may leave the middle out.
    bool sliced() const { return m_sliced; }
    void setSliced(bool sliced) { m_sliced = sliced; }
    bool fillCentre() const { return m_fillCentre; }
    void setFillCentre(bool fill) { m_fillCentre = fill; }

private:
    std::string m_sprite;
    std::string m_material;
    FillMethod m_fillMethod = FillMethod::None;
    float m_fillAmount = 1.0f;
    FillOrigin m_fillOrigin = FillOrigin::Left;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
    bool m_sliced = false;
    bool m_fillCentre = true;
};

} // namespace dw
