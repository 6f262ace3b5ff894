#pragma once

#include "platform/engine/component.h"
#include "platform/ui/ui_types.h"

namespace dw {

// Something drawn on a canvas: the base of Text and Image. Only graphics catch pointer hits, and
// only while catchesHits is on, their object is shown and no hit-test group above stops it.
// Graphics are drawn in tree order: later siblings and deeper children are on top.
class Graphic : public Component {
public:
    const Colour& colour() const { return m_colour; }
    void setColour(const Colour& colour) { m_colour = colour; }
    float alpha() const { return m_colour.a; }
    void setAlpha(float alpha) { m_colour.a = alpha; }

    bool catchesHits() const { return m_catchesHits; }
    void setCatchesHits(bool catches) { m_catchesHits = catches; }

private:
    Colour m_colour = kWhite;
    bool m_catchesHits = true;
};

} // namespace dw
