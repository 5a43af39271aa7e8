#include <benchmark/benchmark.h>

#include <memory>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/render/sprite_renderer.h"

// The frame's draw list for a scene of sprites: 50 groups of 10 under a camera, with mixed
// sorting orders so that the sort has work to do.
static void BM_BuildDrawList(benchmark::State& state) {
    engine::Engine::Reset();
    auto sprite = std::make_shared<engine::Sprite>();
    const int count = static_cast<int>(state.range(0));
    engine::Object::Create("Main Camera")->AddComponent<engine::Camera>();
    engine::Object* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) group = engine::Object::Create("group");
        engine::Object* o = engine::Object::Create("sprite", group);
        o->transform().SetLocalPosition({static_cast<float>(i % 7), static_cast<float>(i % 13)});
        o->transform().SetLocalEulerAngles({0, 0, static_cast<float>(i)});
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingOrder(i % 5);
    }
    for (auto _ : state) {
        engine::DrawList list = engine::BuildDrawList();
        benchmark::DoNotOptimize(list.items.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Reset();
}
BENCHMARK(BM_BuildDrawList)->Arg(500);
