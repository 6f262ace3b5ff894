/*
 * Turns pointer events into lines of text that a test can compare in order. Each component appends
 * to a vector owned by the test, which therefore has to outlive any event sent to it. The full
 * recorder passes every handler through one function that also keeps a copy of the event, while
 * the small one handles presses alone and so shows how an object without the other handlers is
 * treated.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/pointer_events.h"

namespace dw::test {

// Notes every pointer event it receives as "<label> <event> <object under the pointer>".
class PointerRecorder : public Component,
                        public PointerPressHandler,
                        public PointerReleaseHandler,
                        public PointerClickHandler,
                        public DragBeginHandler,
                        public DragHandler,
                        public DragEndHandler,
                        public DropHandler,
                        public PointerEnterHandler,
                        public PointerExitHandler {
public:
    PointerRecorder(std::vector<std::string>& journal, std::string label) : m_journal(journal), m_label(std::move(label)) {}

    // Overwritten by each event, so it has to be read before the next one arrives. It serves
    // checks on data that the line leaves out, such as the press position.
    PointerEvent last;

    void onPointerPress(const PointerEvent& e) override { note("press", e); }
    void onPointerRelease(const PointerEvent& e) override { note("release", e); }
    void onPointerClick(const PointerEvent& e) override { note("click", e); }
    void onDragBegin(const PointerEvent& e) override { note("begin", e); }
    void onDrag(const PointerEvent& e) override { note("drag", e); }
    void onDragEnd(const PointerEvent& e) override { note("end", e); }
    void onDrop(const PointerEvent& e) override { note("drop", e); }
    void onPointerEnter(const PointerEvent& e) override { note("enter", e); }
    void onPointerExit(const PointerEvent& e) override { note("exit", e); }

private:
    // With label "R", a secondary click on RightIcon becomes "R click RightIcon secondary", and a
    // drag ending over nothing becomes "L end -" for label "L". Only the secondary button adds a
    // suffix.
    void note(const char* what, const PointerEvent& e) {
        last = e;
        const SceneObject* hit = e.hit();
        m_journal.push_back(m_label + " " + what + " " + (hit ? hit->name() : "-") +
                            (e.button == PointerButton::Secondary ? " secondary" : ""));
    }

    // Recorders given the same vector write into one sequence, which shows the order of events
    // between objects.
    std::vector<std::string>& m_journal;
    std::string m_label;
};

// Takes presses only.
class PressOnly : public Component, public PointerPressHandler {
public:
    explicit PressOnly(std::vector<std::string>& journal) : m_journal(journal) {}
    // Uses the object's own name in place of a label and ignores the event, so neither hit nor
    // button shows in the line.
    void onPointerPress(const PointerEvent&) override { m_journal.push_back(object().name() + " press"); }

private:
    std::vector<std::string>& m_journal;
};

} // namespace dw::test
