// Frame cost of real scenes of the game, headless: each busy case beside an idle frame of the
// same scene, in one run. Every case steps its frames through a function of its own, so that
// `valgrind --tool=callgrind --toggle-collect='frame_cost::*'` (see count_frame_instructions.sh)
// can give the instructions per frame of each.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "game_harness.h"

namespace frame_cost {

constexpr double kFrame = 1.0 / 60;

// Not inlined: each is the unit an instruction count is taken over.
[[gnu::noinline]] void StageListIdle() {
    engine::Engine::Get().Step(kFrame);
}
[[gnu::noinline]] void StageListDrag() {
    engine::Engine::Get().Step(kFrame);
}
[[gnu::noinline]] void Stage17() {
    engine::Engine::Get().Step(kFrame);
}

}  // namespace frame_cost

namespace {

// Where a finger lies on the stage list, and how far it goes up and down while dragging.
constexpr engine::Vec2 kListPoint{350, 600};
constexpr float kDragReach = 160;
constexpr float kDragStep = 8;

std::unique_ptr<harness::Game> OpenStageList() {
    engine::log::SetConsoleEnabled(false);
    // Without a host the start button opens the stage list at once.
    auto game = std::make_unique<harness::Game>();
    if (!game->UntilMenu() || !game->driver().Tap("StartButton")) return nullptr;
    game->Frames(60);  // built, and the opening glide over
    return game;
}

void BM_StageListIdleFrame(benchmark::State& state) {
    auto game = OpenStageList();
    if (!game) return state.SkipWithError("the stage list did not open");
    for (auto _ : state) frame_cost::StageListIdle();
}
BENCHMARK(BM_StageListIdleFrame)->Unit(benchmark::kMicrosecond);

// A finger held on the list, moving up and down a few pixels every frame.
void BM_StageListDragFrame(benchmark::State& state) {
    auto game = OpenStageList();
    if (!game) return state.SkipWithError("the stage list did not open");
    engine::Input& input = engine::Engine::Get().input();
    float offset = 0, step = kDragStep;
    auto move = [&] {
        offset += step;
        if (offset >= kDragReach || offset <= 0) step = -step;
        input.PointerMove(0, kListPoint + engine::Vec2{0, offset});
    };
    // The press and the drag's first frames (its start, the first hit tests) are not counted.
    input.PointerDown(0, kListPoint);
    game->Frames(1);
    for (int i = 0; i < 30; ++i) {
        move();
        game->Frames(1);
    }
    for (auto _ : state) {
        move();
        frame_cost::StageListDrag();
    }
    input.PointerUp(0, kListPoint + engine::Vec2{0, offset});
}
BENCHMARK(BM_StageListDragFrame)->Unit(benchmark::kMicrosecond);

// Stage 17 as it stands when it opens: its row of tiles with their colliders, nobody touching.
void BM_Stage17Frame(benchmark::State& state) {
    engine::log::SetConsoleEnabled(false);
    harness::Game game;
    if (!game.EnterStage(17)) return state.SkipWithError("stage 17 did not open");
    game.Frames(30);
    for (auto _ : state) frame_cost::Stage17();
}
BENCHMARK(BM_Stage17Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
