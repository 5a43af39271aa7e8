/*
 * Resets the engine, then creates an object and reads back its name.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/object.h"

TEST(Smoke, CreatesObject) {
    engine::Engine::Reset();
    engine::Object* o = engine::Object::Create("a");
    EXPECT_EQ(o->name(), "a");
}
