#include "inventory/saved_values.h"

#include "inventory/saved_stacks.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/prefs/preference_store.h"

#include <algorithm>
#include <utility>

namespace inventory {
namespace {

// What identifies a saved value's content: the id and count of each stack, in order. The other
// members of a stack come from the item database and do not change in play.
using Signature = std::vector<std::pair<std::int32_t, std::int32_t>>;

struct Written {
    std::string key;  // the formed slot key, "DataInventory1"
    Signature stacks;
    bool force = false;
};

struct State {
    std::vector<SavedContainer*> containers;
    std::vector<Written> written;
    dw::FrameWriterId writer = 0;
    // Reused every frame, so a frame with nothing to write allocates nothing.
    std::vector<std::shared_ptr<Item>> stacks;
    Signature signature;
    std::vector<SavedContainer*> members;
    std::vector<SavedContainer*> snapshot;
    // Keys two owners claimed, said once each.
    std::vector<std::string> ambiguous;
};

State& state() {
    static State s;
    return s;
}

void sign(const std::vector<std::shared_ptr<Item>>& stacks, Signature& out) {
    out.clear();
    for (const auto& stack : stacks) {
        out.emplace_back(stack->itemID, stack->itemValue);
    }
}

Written* writtenFor(std::string_view formedKey) {
    for (Written& w : state().written) {
        if (w.key == formedKey) {
            return &w;
        }
    }
    return nullptr;
}

// The containers of base in value order, or none when its own container is missing.
const std::vector<SavedContainer*>& membersOf(std::string_view base) {
    State& s = state();
    s.members.clear();
    bool owned = false;
    for (SavedContainer* container : s.containers) {
        if (container->savedKey() != base) {
            continue;
        }
        if (container->savedOrder() == 0) {
            if (owned) {
                // Two owners would write each other's stacks over: neither is written, and the
                // stored value stays as it is.
                if (std::find(s.ambiguous.begin(), s.ambiguous.end(), base) == s.ambiguous.end()) {
                    s.ambiguous.emplace_back(base);
                    dw::log::error("two containers are saved under '{}'; neither is written, so the stored value "
                                   "stays as it is (give each storage box its own key)",
                                   base);
                }
                s.members.clear();
                return s.members;
            }
            owned = true;
        }
        s.members.push_back(container);
    }
    if (!owned) {
        s.members.clear();
    }
    std::stable_sort(s.members.begin(), s.members.end(),
                     [](const SavedContainer* a, const SavedContainer* b) { return a->savedOrder() < b->savedOrder(); });
    return s.members;
}

void collect(std::string_view base) {
    State& s = state();
    s.stacks.clear();
    for (SavedContainer* member : membersOf(base)) {
        member->collectSavedStacks(s.stacks);
    }
}

void writeKey(std::string_view base) {
    State& s = state();
    const std::string formed = persistence::slotKey(base);
    Written* written = writtenFor(formed);
    if (!written) {
        // Never read in this visit: a value we have not seen is never written over.
        return;
    }
    if (membersOf(base).empty()) {
        return;
    }
    collect(base);
    sign(s.stacks, s.signature);
    if (!written->force && written->stacks == s.signature) {
        return;
    }
    dw::prefs().setString(formed, SavedStacks::write(s.stacks));
    written->stacks = s.signature;
    written->force = false;
}

void writeKeys() {
    if (!dw::hasActivePreferenceStore()) {
        return;
    }
    State& s = state();
    // Each key once, in the order its owner joined.
    for (std::size_t i = 0; i < s.containers.size(); ++i) {
        const std::string_view base = s.containers[i]->savedKey();
        if (base.empty() || s.containers[i]->savedOrder() != 0) {
            continue;
        }
        bool seen = false;
        for (std::size_t j = 0; j < i && !seen; ++j) {
            seen = s.containers[j]->savedOrder() == 0 && s.containers[j]->savedKey() == base;
        }
        if (!seen) {
            writeKey(base);
        }
    }
}

} // namespace

void SavedValues::add(SavedContainer& container) {
    State& s = state();
    if (std::find(s.containers.begin(), s.containers.end(), &container) == s.containers.end()) {
        s.containers.push_back(&container);
    }
    if (s.writer == 0) {
        s.writer = dw::addFrameWriter([] { writeChanged(); });
    }
}

void SavedValues::remove(SavedContainer& container) {
    State& s = state();
    if (std::find(s.containers.begin(), s.containers.end(), &container) == s.containers.end()) {
        return;
    }
    // A scene ending mid-frame takes the frame's last moves with it unless they are written now;
    // nothing is settled or announced while the scene is being torn down.
    writeKeys();
    std::erase(s.containers, &container);
}

void SavedValues::writeChanged() {
    if (!dw::hasActivePreferenceStore()) {
        return;
    }
    // A container may leave while another settles (an item object it held is destroyed).
    State& s = state();
    s.snapshot = s.containers;
    for (SavedContainer* container : s.snapshot) {
        if (std::find(s.containers.begin(), s.containers.end(), container) != s.containers.end()) {
            container->settle();
        }
    }
    s.snapshot = s.containers;
    for (SavedContainer* container : s.snapshot) {
        if (std::find(s.containers.begin(), s.containers.end(), container) != s.containers.end()) {
            container->announce();
        }
    }
    writeKeys();
}

void SavedValues::setWritten(std::string_view base, const std::vector<std::shared_ptr<Item>>& stacks) {
    const std::string formed = persistence::slotKey(base);
    Written* written = writtenFor(formed);
    if (!written) {
        written = &state().written.emplace_back();
        written->key = formed;
    }
    sign(stacks, written->stacks);
    written->force = false;
}

void SavedValues::forceWrite(std::string_view base) {
    if (Written* written = writtenFor(persistence::slotKey(base))) {
        written->force = true;
    }
}

std::string SavedValues::textOf(std::string_view base) {
    collect(base);
    return SavedStacks::write(state().stacks);
}

void SavedValues::reset() {
    State& s = state();
    s.containers.clear();
    s.written.clear();
    s.ambiguous.clear();
    if (s.writer != 0) {
        dw::removeFrameWriter(s.writer);
        s.writer = 0;
    }
}

} // namespace inventory
