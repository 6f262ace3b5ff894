/*
 * Lets a test see the order in which components receive their lifecycle calls, also across several
 * recorders that share one journal. The test owns the journal and compares it as plain text. An
 * optional callback runs inside the update, so a test can act from the middle of a frame.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

namespace dw::test {

// Writes "<label>:<step>" into a shared journal for every lifecycle call it receives.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label) : m_journal(journal), m_label(std::move(label)) {}

    std::function<void()> onUpdateDo;

protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override {
        // Noted before the callback runs, so anything the callback sets off is journaled after it.
        note("update");
        if (onUpdateDo) onUpdateDo();
    }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* step) { m_journal.push_back(m_label + ":" + step); }
    // A reference: the journal has to outlive the component, up to and including its destroy call.
    std::vector<std::string>& m_journal;
    std::string m_label;
};

} // namespace dw::test
