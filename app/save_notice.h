#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class Text;
class World;
} // namespace dw

namespace app {

// A line across the top of every scene while the preference store cannot save, so a player on a
// full disk or a read-only folder knows that this session's progress is not kept. It goes away by
// itself once the store writes again.
class SaveProblemNotice : public dw::Component {
public:
    static constexpr int kSortOrder = 1000; // above every scene's own canvases

    // What the line says for a store's problem ("the disk is full").
    static std::string wording(const std::string& problem);

    void setLine(dw::Text& line);

protected:
    void onUpdate() override;

private:
    dw::Ref<dw::Text> m_line;
    std::string m_shownProblem;
};

// Creates the notice, kept across scene loads, hidden while the store saves.
SaveProblemNotice& installSaveProblemNotice(dw::World& world);

} // namespace app
