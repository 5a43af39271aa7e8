// Cost of the contact check and of a physics step with a few hundred colliders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody2d.h"

namespace {

// Gives the enter, stay and exit callbacks a receiver on each trigger, with a body small enough
// that the cost measured is the contact check and the delivery.
class ContactCounter : public engine::Component {
public:
    long events = 0;
    void OnTriggerEnter2D(engine::Collider2D*) override { ++events; }
    void OnTriggerStay2D(engine::Collider2D*) override { ++events; }
    void OnTriggerExit2D(engine::Collider2D*) override { ++events; }
};

// Triggers on a grid with some overlap between neighbours, boxes and circles in turn.
std::vector<engine::Object*> BuildTriggers(int count) {
    engine::Engine::Reset();
    std::vector<engine::Object*> objects;
    // Rounded up so that side * side holds them all: 300 gives 17.3, so 18 columns, with the last
    // row only partly filled.
    int side = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i) {
        engine::Object* o = engine::Object::Create("t" + std::to_string(i));
        // Column from the remainder, row from the integer division: with 18 columns, i = 20 lands
        // in column 2, row 1, at (1.6, 0.8).
        o->transform().SetPosition({(i % side) * 0.8f, (i / side) * 0.8f});
        // Held by the base type so that the trigger flag is set in one place for both shapes.
        engine::Collider2D* c = nullptr;
        if (i % 2 == 0) {
            c = o->AddComponent<engine::BoxCollider2D>();
        } else {
            c = o->AddComponent<engine::CircleCollider2D>();
        }
        c->isTrigger = true;
        o->AddComponent<ContactCounter>();
        objects.push_back(o);
    }
    return objects;
}

void BM_ContactCheck(benchmark::State& state) {
    std::vector<engine::Object*> objects = BuildTriggers(static_cast<int>(state.range(0)));
    engine::Physics& physics = engine::Engine::Get().physics();
    float t = 0;
    for (auto _ : state) {
        // A tenth of them dragged around, so contacts begin and end.
        t += 0.1f;
        for (size_t i = 0; i < objects.size(); i += 10) {
            engine::Vec3 p = objects[i]->transform().position();
            // The offset is added to the current position, so moves add up from one iteration to
            // the next. With t growing by 0.1, the summed sines swing an object over about 6 units
            // at most, and adding i gives each object a phase of its own.
            objects[i]->transform().SetPosition({p.x + 0.3f * std::sin(t + i), p.y, 0});
        }
        physics.RecheckContacts();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ContactCheck)->Arg(100)->Arg(300)->Arg(1000);

// Dynamic boxes falling into a static tray, stepped at the fixed rate.
void BM_PhysicsStep(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Object* tray = engine::Object::Create("tray");
    // No Rigidbody2D is added here, unlike the boxes below, so the tray stays put and catches
    // them.
    tray->AddComponent<engine::BoxCollider2D>()->size = {30, 1};
    int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Object* o = engine::Object::Create("b" + std::to_string(i));
        // Rows of 20, from x = -12 to 10.8, stacked upwards from y = 2: box 45 is in column 5, row
        // 2, at (-6, 4.4).
        o->transform().SetPosition({(i % 20) * 1.2f - 12, 2 + (i / 20) * 1.2f});
        o->AddComponent<engine::BoxCollider2D>();
        o->AddComponent<engine::Rigidbody2D>();
    }
    engine::Physics& physics = engine::Engine::Get().physics();
    // Calls the step directly, leaving out the rest of a frame. The world is not rebuilt between
    // iterations, so early ones measure falling boxes and later ones boxes that have landed.
    for (auto _ : state) physics.FixedStep(0.02f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(300);

}  // namespace
