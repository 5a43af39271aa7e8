// Cost of one headless frame with many objects, per-frame callbacks, routines and scheduled calls.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/object.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;
    Spinner() { RegisterMethod("Tick", &Spinner::Tick); }
    void Update() override { angle += 1; }
    void Tick() { angle = 0; }
    engine::Routine Loop() {
        // The loop never ends; each pass suspends for 0.25 s, so at 1/60 s a step a routine wakes
        // about once in 15 frames and the other frames measure only its waiting.
        for (;;) co_await engine::WaitForSeconds(0.25);
    }
};

// Load is spread by index: with 1000 objects, 250 run a routine and 125 of those also have a
// repeating call.
void BuildWorld(int objects) {
    engine::Engine::Reset();
    engine::Object* root = engine::Object::Create("root");
    for (int i = 0; i < objects; ++i) {
        engine::Object* o = engine::Object::Create("o" + std::to_string(i), root);
        auto* s = o->AddComponent<Spinner>();
        if (i % 4 == 0) s->StartCoroutine(s->Loop());
        // The name must match the one registered in the constructor, since the call is looked up
        // by string.
        if (i % 8 == 0) s->InvokeRepeating("Tick", 0.1f, 0.5f);
    }
}

void BM_Frame(benchmark::State& state) {
    BuildWorld(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::Engine::Get().Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(5000);

void BM_FindByName(benchmark::State& state) {
    BuildWorld(1000);
    // The last object made of the 1000.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Find("o999"));
}
BENCHMARK(BM_FindByName);

}  // namespace
