/*
 * Answers lookups on a loaded layout by scanning its vectors in order, and adapts the reader's
 * result to a bool with a message. The pointers handed out lead into the layout's own vectors, so
 * they must not be kept once those change or the layout goes.
 */
#include "scenes/layout/island_layout.h"

#include <algorithm>

#include "scenes/layout/layout_reader.h"

namespace dw {

const LayoutObject* MissionLayout::findObject(std::string_view objectName) const {
    for (const auto& object : objects) {
        if (object.name == objectName) return &object;
    }
    return nullptr;
}

float IslandLayout::waterDepth(float x, float z) const {
    return std::max(0.0f, seaLevel - heightAt(x, z));
}

const ObjectKind* IslandLayout::findKind(std::string_view kind) const {
    for (const auto& entry : kinds) {
        if (entry.kind == kind) return &entry;
    }
    return nullptr;
}

const MissionLayout* IslandLayout::mission(int number) const {
    if (number < 0 || number >= static_cast<int>(missions.size())) return nullptr;
    return &missions[static_cast<std::size_t>(number)];
}

bool loadAsset(const nlohmann::json& in, IslandLayout& out, std::string& whyNot) {
    auto loaded = loadIslandLayout(in);
    if (!loaded.ok()) {
        whyNot = std::move(loaded.error);
        return false;
    }
    // Reached on success only, so a failed load leaves out as it was.
    out = std::move(*loaded.layout);
    return true;
}

} // namespace dw
