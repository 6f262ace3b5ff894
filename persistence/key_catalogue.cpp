/*
 * Checks at compile time that the key tables agree with one another, so a mismatch stops the build
 * and none of these functions has to run in the game. Base names must be unique, defaults must fit
 * their key types, and both order lists must match the marks in kSlotKeys. A key added there with
 * a copy or reset mark therefore needs a place in the matching order list too.
 */
#include "persistence/key_catalogue.h"

#include <algorithm>

namespace persistence {

namespace {

// An order list must name each catalogue key with the given mark exactly once, and nothing else.
template <std::size_t N, class Marked>
constexpr bool orderMatchesCatalogue(const std::string_view (&order)[N], Marked marked) {
    std::size_t markedInTable = 0;
    for (const SlotKeyInfo& info : kSlotKeys) {
        if (marked(info)) {
            ++markedInTable;
        }
    }
    // With the counts equal, N distinct marked names in the list leave no marked key out, so the
    // loop below need not search for omissions.
    if (markedInTable != N) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t at = slotKeyIndex(order[i]);
        if (at == kSlotKeyCount || !marked(kSlotKeys[at])) {
            return false;
        }
        // A repeat could otherwise hide an omission: with A and B marked, the list A, A has the
        // right count and names only marked keys.
        for (std::size_t j = 0; j < i; ++j) {
            if (order[j] == order[i]) {
                return false;
            }
        }
    }
    return true;
}

// slotKeyIndex stops at the first match, so a second entry with the same base would never be found
// by name.
constexpr bool baseNamesAreUnique() {
    for (std::size_t i = 0; i < std::size(kSlotKeys); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (kSlotKeys[i].base == kSlotKeys[j].base) {
                return false;
            }
        }
    }
    return true;
}

// A default of the wrong kind would hand a reader an int for a float key, or similar.
constexpr bool defaultFitsType(KeyType type, const KeyDefault& missing) {
    // Absent suits every type, and it is the one default a Presence key may have.
    if (std::holds_alternative<Absent>(missing)) {
        return true;
    }
    switch (type) {
    case KeyType::Int: return std::holds_alternative<std::int32_t>(missing);
    case KeyType::Float: return std::holds_alternative<float>(missing);
    case KeyType::String: return std::holds_alternative<std::string_view>(missing);
    case KeyType::Presence: return false;
    }
    return false;
}

constexpr bool defaultsFitTypes() {
    return std::all_of(std::begin(kSlotKeys), std::end(kSlotKeys),
                       [](const SlotKeyInfo& info) { return defaultFitsType(info.type, info.missing); }) &&
           std::all_of(std::begin(kGlobalKeys), std::end(kGlobalKeys),
                       [](const GlobalKeyInfo& info) { return defaultFitsType(info.type, info.missing); });
}

static_assert(baseNamesAreUnique(), "a slot key base name appears twice in kSlotKeys");
static_assert(defaultsFitTypes(), "a key's missing-value default does not match its type");
static_assert(orderMatchesCatalogue(kCopyOrder,
                                    [](const SlotKeyInfo& info) { return info.copy != CopyAs::No; }),
              "kCopyOrder must name every key marked for copying in kSlotKeys, once each");
static_assert(orderMatchesCatalogue(kResetOrder, [](const SlotKeyInfo& info) { return info.reset; }),
              "kResetOrder must name every key marked for reset in kSlotKeys, once each");

} // namespace

} // namespace persistence
