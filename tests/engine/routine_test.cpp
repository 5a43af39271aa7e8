/*
 * Exercises coroutines owned by a component: when they run, how they wait and nest, and what ends
 * them. Stepper's routines append to one list of steps, and the tests compare that list after
 * stepping frames or seconds. Because several routines can write to the same list, its order and
 * length show which of them moved on. Some tests also read the engine's count of live routines to
 * see that ended ones are dropped.
 */
#include "engine_fixture.h"

using engine::NextFrame;
using engine::Object;
using engine::Routine;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;

namespace {
class Stepper : public engine::Component {
public:
    std::vector<std::string> steps;
    // StartCoroutine with a string finds a routine by the name registered here; Inner, Outer and
    // Timed are not registered, so tests pass them as routine objects.
    Stepper() {
        RegisterRoutine("Count", &Stepper::Count);
        RegisterRoutine("Say", &Stepper::Say);
    }
    Routine Count() {
        // Each step is pushed before its wait, so "frame0" appears as soon as the routine starts
        // and the others one frame apart.
        for (int i = 0; i < 3; ++i) {
            steps.push_back("frame" + std::to_string(i));
            co_await NextFrame{};
        }
    }
    Routine Say(std::string what) {
        steps.push_back(what);
        co_return;
    }
    Routine Inner() {
        steps.push_back("inner");
        co_await WaitForSeconds(0.5);
        steps.push_back("inner-done");
    }
    Routine Outer() {
        steps.push_back("outer");
        // Awaiting a routine holds this one until Inner has finished, including Inner's own timed
        // wait.
        co_await Inner();
        steps.push_back("outer-done");
    }
    Routine Timed(bool realtime) {
        if (realtime) {
            co_await WaitForSecondsRealtime(1);
        } else {
            co_await WaitForSeconds(1);
        }
        steps.push_back("timed");
    }
};
}  // namespace

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = Object::Create("o");
        s = obj->AddComponent<Stepper>();
    }
    Object* obj = nullptr;
    Stepper* s = nullptr;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOneStepAFrame) {
    s->StartCoroutine("Count");
    EXPECT_EQ(s->steps, (std::vector<std::string>{"frame0"}));
    Frames(2);
    // One step at the start plus one in each of two frames makes three.
    EXPECT_EQ(s->steps.size(), 3u);
}

TEST_F(RoutineTest, NamedStartWithAnArgument) {
    s->StartCoroutine("Say", std::string("hi"));
    EXPECT_EQ(s->steps, (std::vector<std::string>{"hi"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    s->StartCoroutine(s->Outer());
    // Inner waits 0.5 seconds: at 0.3 it is still waiting, and at 0.6 both it and Outer have
    // finished.
    Seconds(0.3);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"outer", "inner"}));
    Seconds(0.3);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"outer", "inner", "inner-done", "outer-done"}));
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroButRealtimeGoesOn) {
    eng().time().timeScale = 0;
    s->StartCoroutine(s->Timed(false));
    Seconds(2);
    EXPECT_TRUE(s->steps.empty());
    // Both routines would push the same word, so the single entry below has to come from the
    // real-time one; the scaled wait is still pending.
    s->StartCoroutine(s->Timed(true));
    Seconds(1.1);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"timed"}));
}

TEST_F(RoutineTest, StopsWhenTheObjectIsDeactivated) {
    s->StartCoroutine("Count");
    obj->SetActive(false);
    // Reactivating does not resume the routine: "frame0" stays the only step and the engine holds
    // no routine for it.
    obj->SetActive(true);
    Frames(3);
    EXPECT_EQ(s->steps.size(), 1u);
    EXPECT_EQ(eng().routines().size(), 0u);
}

TEST_F(RoutineTest, StopOneByHandleOrAll) {
    auto h = s->StartCoroutine("Count");
    s->StartCoroutine(s->Timed(false));
    // Stopping by handle leaves the other routine alone, so "timed" still arrives after one
    // second.
    s->StopCoroutine(h);
    Seconds(1.1);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"frame0", "timed"}));
    s->StartCoroutine("Count");
    s->StopAllCoroutines();
    Frames(2);
    // Two earlier steps plus the new "frame0" make three; the restarted Count is stopped before
    // its second step.
    EXPECT_EQ(s->steps.size(), 3u);
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutines) {
    s->StartCoroutine(s->Timed(false));
    engine::Destroy(obj);
    Seconds(1.5);
    // The component dies with its object, so the test reads the engine's list and does not touch s
    // again.
    EXPECT_EQ(eng().routines().size(), 0u);
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
    engine::log::Capture cap;
    obj->SetActive(false);
    // A refused start returns a handle that tests false and logs one warning.
    EXPECT_FALSE(s->StartCoroutine("Count"));
    EXPECT_EQ(cap.Count(engine::log::Level::Warning), 1);
}
