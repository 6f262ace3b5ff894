#pragma once

#include "platform/engine/component.h"

#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <string_view>

// Plays named states of a sliding panel ("ToolUp", "ToolDown", "OpenBar", "CloseBar"). A state
// with a pose moves the panel's object there at once; every state, known or not, becomes the
// current one, so the last request can always be read back.
class StateAnimator : public dw::Component {
public:
    // The local position each state puts the panel at.
    std::map<std::string, glm::vec3, std::less<>> poses;

    void play(std::string_view state);
    const std::string& currentState() const { return m_current; }
    int playCount() const { return m_plays; }

private:
    std::string m_current;
    int m_plays = 0;
};
