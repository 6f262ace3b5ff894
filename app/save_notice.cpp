/*
 * Builds a band with one line of text and drives it from the preference store's saving problem.
 * While a line and a store exist, an update compares the current problem with the one last shown
 * and touches the text and band only on a change. The component sits on the root, so hiding the
 * band leaves its own object active.
 */
#include "app/save_notice.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

namespace app {

std::string SaveProblemNotice::wording(const std::string& problem) {
    return "Progress is not being saved: " + problem + ".";
}

void SaveProblemNotice::setLine(dw::Text& line) {
    m_line = dw::Ref<dw::Text>(&line);
}

void SaveProblemNotice::onUpdate() {
    dw::Text* line = m_line.get();
    if (!line || !dw::hasActivePreferenceStore()) return;
    const std::string problem = dw::prefs().savingProblem();
    // The remembered problem starts empty, matching the band's hidden start, so a store that saves
    // changes nothing.
    if (problem == m_shownProblem) return;
    m_shownProblem = problem;
    dw::SceneObject* band = line->object().parent();
    if (problem.empty()) {
        if (band) band->setActive(false);
        return;
    }
    line->setText(wording(problem));
    if (band) band->setActive(true);
}

SaveProblemNotice& installSaveProblemNotice(dw::World& world) {
    dw::SceneObject& root = world.createObject("SaveProblemNotice");
    root.addComponent<dw::Canvas>().setSortOrder(SaveProblemNotice::kSortOrder);
    root.addComponent<dw::LayoutRect>();

    dw::SceneObject& band = world.createObject("Band", &root);
    auto& area = band.addComponent<dw::LayoutRect>();
    constexpr float kHeight = 36.0f;
    // Stretched along the top edge; with a centred pivot, moving down half the height, 18 of 36,
    // sets the band flush with that edge.
    area.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    area.setSizeOffset({0.0f, kHeight});
    area.setAnchoredPosition({0.0f, -kHeight / 2.0f});
    auto& shade = band.addComponent<dw::Image>();
    shade.setColour({0.45f, 0.08f, 0.05f, 0.9f});
    shade.setCatchesHits(false);

    dw::SceneObject& text = world.createObject("Line", &band);
    auto& textArea = text.addComponent<dw::LayoutRect>();
    textArea.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textArea.setSizeOffset({-24.0f, 0.0f});
    auto& line = text.addComponent<dw::Text>();
    line.setColour({1.0f, 0.97f, 0.9f, 1.0f});
    line.setFontSize(20);
    line.setAlignment(dw::Alignment::MiddleCenter);
    line.setCatchesHits(false);
    band.setActive(false);

    auto& notice = root.addComponent<SaveProblemNotice>();
    notice.setLine(line);
    world.scenes().keepAcrossLoads(root);
    return notice;
}

} // namespace app
