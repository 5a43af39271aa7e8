// Cost of the tween phase of a frame with many running tweens.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/tween.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Object* root = engine::Object::Create("root");
    for (int i = 0; i < state.range(0); ++i) {
        engine::Object* o = engine::Object::Create("o" + std::to_string(i), root);
        // These tweens last 2 s and 1 s, only 120 and 60 frames of the loop below, so they repeat
        // to keep the load even over any number of iterations.
        engine::tween::Move(o, {5, 5, 0}, 2).SetLoops(-1, engine::LoopType::Yoyo);
        engine::tween::Scale(o, 2, 1).SetLoops(-1, engine::LoopType::Restart);
    }
    for (auto _ : state) engine::Engine::Get().tweens().Update(1.0 / 60, 1.0 / 60);
    // Two tweens an object: an argument of 1000 counts 2000 items a frame.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000)->Arg(5000);

void BM_TweenStartAndKill(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Object* o = engine::Object::Create("o");
    for (auto _ : state) {
        engine::tween::MoveX(o, 1, 1);
        engine::tween::Kill(o);
        // Gives the tween system a pass after each kill without advancing time.
        engine::Engine::Get().tweens().Update(0, 0);
    }
}
BENCHMARK(BM_TweenStartAndKill);

}  // namespace
