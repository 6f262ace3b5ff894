#pragma once

#include "platform/engine/component.h"

namespace dw {

class SceneObject;

// Settings that apply to a whole subtree: whether it catches pointer hits at all, whether its
// controls react, and a transparency multiplied into everything drawn below it. A dragged item
// turns blocksHits off on its own group so the drop finds what lies underneath.
class HitTestGroup : public Component {
public:
    bool blocksHits() const { return m_blocksHits; }
    void setBlocksHits(bool blocks) { m_blocksHits = blocks; }
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }
    float alpha() const { return m_alpha; }
    // Clamped to 0..1.
    void setAlpha(float alpha);
    // A group that ignores its parents' groups starts the subtree afresh.
    bool ignoreParentGroups() const { return m_ignoreParents; }
    void setIgnoreParentGroups(bool ignore) { m_ignoreParents = ignore; }

    // The combined effect of the enabled groups on an object and its ancestors.
    static bool hitsAllowed(const SceneObject& object);
    static bool interactableAt(const SceneObject& object);
    static float alphaAt(const SceneObject& object);

private:
    bool m_blocksHits = true;
    bool m_interactable = true;
    bool m_ignoreParents = false;
    float m_alpha = 1.0f;
};

} // namespace dw
