/*
 * Times pointer input on a filled inventory panel: first a bare hit test, then a whole pointer
 * move. Both build their own Bag and aim at the icon in its last slot, with the building kept
 * outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/ui/grid_layout.h"
#include "platform/ui/hit_testing.h"
#include "platform/ui/testing/ui_fixture.h"

namespace {

// A bag-sized panel: 25 slots in a 5-column grid, each with an item, its icon and count text.
struct Bag {
    dw::UiFixture ui;
    dw::SceneObject* lastIcon = nullptr;

    Bag() {
        dw::SceneObject& panel = ui.panel("Panel - Inventory(Clone)", {640, 360}, {300, 330});
        dw::SceneObject& slots = ui.rect("Slots", {0, -20}, {290, 290}, &panel).object();
        auto& grid = slots.addComponent<dw::GridLayout>();
        grid.setCellSize({50, 50});
        grid.setSpacing({5, 5});
        // Five 50-unit cells and four 5-unit gaps take 270 of the 290 units, so a row fits.
        grid.setConstraint(dw::GridLayout::Constraint::FixedColumnCount, 5);
        for (int i = 1; i <= 25; ++i) {
            dw::SceneObject& slot = ui.panel(std::to_string(i), {0, 0}, {50, 50}, &slots);
            dw::SceneObject& item = ui.rect("Item", {0, 0}, {50, 50}, &slot).object();
            lastIcon = &ui.panel("Icon", {0, 0}, {40, 40}, &item);
            ui.label("Count", "3", {15, -15}, {20, 20}, &item).setCatchesHits(false);
        }
        // The slots were all created at {0, 0}, so the grid must spread them before a benchmark
        // reads lastIcon's screen point.
        dw::LayoutGroup::arrangeAll(ui.canvasObject());
    }
};

void BM_HitTestBag(benchmark::State& state) {
    Bag bag;
    const glm::vec2 point = dw::UiFixture::screenPoint(*bag.lastIcon);
    for (auto _ : state) benchmark::DoNotOptimize(dw::hitTest(bag.ui.world(), point));
}
BENCHMARK(BM_HitTestBag);

// One pointer move over the bag: layouts, hit test, enter/exit.
void BM_PointerMoveOverBag(benchmark::State& state) {
    Bag bag;
    auto& pointer = bag.ui.pointer();
    const glm::vec2 point = dw::UiFixture::screenPoint(*bag.lastIcon);
    float wiggle = 0.0f;
    for (auto _ : state) {
        // Alternates 1, 0, 1, 0, so no move repeats the position before it.
        wiggle = wiggle > 0.5f ? 0.0f : wiggle + 1.0f;
        pointer.pointerMove(point + glm::vec2(wiggle, 0.0f));
    }
}
BENCHMARK(BM_PointerMoveOverBag);

} // namespace

BENCHMARK_MAIN();
