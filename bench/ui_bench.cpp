/*
 * Measures hit testing, a dragged frame and the building of the draw list on one synthetic screen.
 * Each benchmark first calls BuildScreen, which resets the engine and fills it afresh, so no case
 * depends on what another left behind. The timed loops then work on that fixed tree through the
 * engine's global instance, and a final reset leaves nothing for the next case. The argument is
 * the number of buttons and icons together; canvases, views, panels and labels come on top of it.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"

namespace {

// A screen of UI: two canvases, a scroll view holding half the elements in rows of buttons with
// labels, the rest as panels of nested images.
void BuildScreen(int count) {
    engine::Engine::Reset();
    engine::Object::Create("Main Camera")->AddComponent<engine::Camera>();
    for (int canvasIndex = 0; canvasIndex < 2; ++canvasIndex) {
        engine::Object* canvas = engine::Object::CreateUI("Canvas", nullptr, {720, 1280});
        // Brings the 720 x 1280 layout down to 7.2 x 12.8 world units.
        canvas->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        canvas->AddComponent<engine::Canvas>()->SetSortingOrder(canvasIndex);
        engine::Object* view = engine::Object::CreateUI("View", canvas, {600, 800});
        view->AddComponent<engine::Image>();
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        engine::Object* content = engine::Object::CreateUI("Content", view, {600, 4000});
        scroll->content = content;
        engine::Object* panel = nullptr;
        // Half the elements go to each canvas, and of those the even indexes become buttons and
        // the odd ones icons: 300 gives 75 buttons and 75 icons a canvas.
        for (int i = 0; i < count / 2; ++i) {
            // Five columns from x = -240 to 240. For i = 8, column 3 and row 1 give x = 120 and y
            // = -540, which the button doubles to -1080 to spread the rows over the tall content.
            float x = static_cast<float>((i % 5) * 120 - 240);
            float y = static_cast<float>((i / 5) * 60 - 600);
            if (i % 2 == 0) {
                engine::Object* row = engine::Object::CreateUI("Button", content, {110, 50});
                row->transform().SetAnchoredPosition({x, y * 2});
                row->AddComponent<engine::Image>();
                row->AddComponent<engine::Button>();
                engine::Object::CreateUI("Label", row, {110, 50})
                    ->AddComponent<engine::Text>()
                    ->text = "按钮";
            } else {
                // A panel starts at i = 1, 11, 21 and so on, and takes the five odd indexes of its
                // ten. As 1 is the first odd index, `panel` is set before an icon needs it. Those
                // five indexes fall in five different columns, so a panel's icons do not share a
                // place.
                if (i % 10 == 1) panel = engine::Object::CreateUI("Panel", canvas, {700, 120});
                engine::Object* icon = engine::Object::CreateUI("Icon", panel, {50, 50});
                icon->transform().SetAnchoredPosition({x, 0});
                icon->AddComponent<engine::Image>();
            }
        }
    }
}

// The topmost element under a point, as every press and move asks.
void BM_RaycastTop(benchmark::State& state) {
    BuildScreen(static_cast<int>(state.range(0)));
    engine::UIEvents& ui = engine::Engine::Get().ui();
    int i = 0;
    for (auto _ : state) {
        // Steps through scattered but repeatable points with x from 60 to 659 and y from 200 to
        // 1099, so that hits and misses mix: i = 20 gives (200, 360).
        engine::Vec2 p{static_cast<float>(60 + (i * 37) % 600),
                       static_cast<float>(200 + (i * 53) % 900)};
        benchmark::DoNotOptimize(ui.RaycastTop(p));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    engine::Engine::Reset();
}
BENCHMARK(BM_RaycastTop)->Arg(100)->Arg(300)->Arg(1000);

// A frame with a press and a drag step on the scroll view: hit tests, events and its update.
void BM_FrameWithDrag(benchmark::State& state) {
    BuildScreen(static_cast<int>(state.range(0)));
    engine::Engine& eng = engine::Engine::Get();
    // The press and the frame that handles it come before the loop, so the timed frames hold only
    // drag steps. The pointer stays down throughout.
    eng.input().PointerDown(0, {360, 640});
    eng.Step(1.0 / 60);
    int i = 0;
    for (auto _ : state) {
        // Moves 5 pixels a frame from y = 640 to 835, then jumps back to 640 every 40th frame.
        eng.input().PointerMove(0, {360, static_cast<float>(640 + (i % 40) * 5)});
        eng.Step(1.0 / 60);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWithDrag)->Arg(300);

// Both canvases' draw items.
void BM_CanvasDrawList(benchmark::State& state) {
    BuildScreen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::DrawList list = engine::BuildDrawList();
        benchmark::DoNotOptimize(list.items.data());
    }
    state.SetItemsProcessed(state.iterations());
    engine::Engine::Reset();
}
BENCHMARK(BM_CanvasDrawList)->Arg(300);

}  // namespace
