/*
 * Checks delayed method calls made by name: when they fire, how they follow scaled time, and what
 * cancels them. Most tests schedule the counter method on one component, step past its due time
 * and read the count. The last two put the component in a loaded scene and remove that scene while
 * calls are pending, so the counts must be kept where they outlive the component.
 */
#include "engine_fixture.h"

using engine::Object;

namespace {
class Delayed : public engine::Component {
public:
    int calls = 0;
    // Invoke looks methods up by this string, so the spelling here and in the calls must match
    // exactly.
    Delayed() { RegisterMethod("Succed", &Delayed::Succed); }
    void Succed() { ++calls; }
};
}  // namespace

class ScheduleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = Object::Create("stage");
        d = obj->AddComponent<Delayed>();
    }
    Object* obj = nullptr;
    Delayed* d = nullptr;
};

TEST_F(ScheduleTest, RunsAfterItsDelayInScaledTime) {
    d->Invoke("Succed", 1.0f);
    // 0.9 seconds is short of the 1.0 delay and 1.1 is past it, which leaves room for the size of
    // a frame step.
    Seconds(0.9);
    EXPECT_EQ(d->calls, 0);
    Seconds(0.2);
    EXPECT_EQ(d->calls, 1);
}

TEST_F(ScheduleTest, StillRunsWhenTheObjectWasHidden) {
    d->Invoke("Succed", 0.5f);
    // Unlike a coroutine, a pending call survives its object being deactivated.
    obj->SetActive(false);
    Seconds(1);
    EXPECT_EQ(d->calls, 1);
}

TEST_F(ScheduleTest, SchedulingTwiceRunsTwice) {
    d->Invoke("Succed", 0.5f);
    // A second request for the same method adds a call rather than replacing the first.
    d->Invoke("Succed", 0.5f);
    Seconds(1);
    EXPECT_EQ(d->calls, 2);
}

TEST_F(ScheduleTest, DiesWithItsComponent) {
    engine::Ref<Delayed> ref = d;
    d->Invoke("Succed", 0.5f);
    engine::Destroy(obj);
    Seconds(1);
    EXPECT_FALSE(ref);
    // Confirms the clock really passed the 0.5 second due time, so the call had its chance to run.
    EXPECT_FALSE(eng().time().time < 0.9);
}

TEST_F(ScheduleTest, StandsStillAtTimeScaleZero) {
    d->Invoke("Succed", 0.5f);
    eng().time().timeScale = 0;
    Seconds(2);
    EXPECT_EQ(d->calls, 0);
    eng().time().timeScale = 1;
    // The full 0.5 seconds were still left, as no scaled time passed during the two seconds at
    // scale zero.
    Seconds(0.6);
    EXPECT_EQ(d->calls, 1);
}

TEST_F(ScheduleTest, RepeatingAndCancel) {
    d->InvokeRepeating("Succed", 0.1f, 0.5f);
    Seconds(1.2);
    EXPECT_EQ(d->calls, 3);  // 0.1, 0.6, 1.1
    d->CancelInvoke("Succed");
    // Without the cancel, calls at 1.6 and 2.1 would fall inside this second.
    Seconds(1);
    EXPECT_EQ(d->calls, 3);
    EXPECT_FALSE(d->IsInvoking("Succed"));
}

TEST_F(ScheduleTest, UnknownMethodIsLoggedAndIgnored) {
    engine::log::Capture cap;
    d->Invoke("Nope", 0.1f);
    Seconds(0.5);
    EXPECT_TRUE(cap.Contains("Nope"));
    // The unknown name must not fall back to another registered method.
    EXPECT_EQ(d->calls, 0);
}

TEST_F(ScheduleTest, PendingCallsOfASceneDieWhenItsRemovalIsRequested) {
    Delayed* staged = nullptr;
    // The builder runs during a later frame and writes through a reference, so staged must still
    // be in scope then.
    eng().scenes().Register(
        "Stage", [&](engine::Scene&) { staged = Object::Create("bg")->AddComponent<Delayed>(); });
    eng().scenes().LoadScene("Stage", engine::LoadMode::Additive);
    Frames(2);
    ASSERT_NE(staged, nullptr);
    engine::Ref<Delayed> ref = staged;
    staged->Invoke("Succed", 0.0f);
    eng().scenes().UnloadScene("Stage");
    // Starting at -1 tells "the probe never saw the target" apart from "it saw zero calls".
    int callsAtRemoval = -1;
    // The call was due this very frame; it must not run once removal was requested.
    struct Probe : engine::Component {
        engine::Ref<Delayed> target;
        int* out = nullptr;
        void Update() override {
            // The target is destroyed at the end of the frame, so its count has to be read during
            // Update, while the Ref still holds.
            if (target) *out = target->calls;
        }
    };
    auto* probe = Object::Create("probe")->AddComponent<Probe>();
    probe->target = staged;
    probe->out = &callsAtRemoval;
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(callsAtRemoval, 0);
}

TEST_F(ScheduleTest, ACallDueInTheFrameItsSceneWasAskedToGoDoesNotRun) {
    // Two calls due in one frame: the first asks for its scene's removal, the second must not run.
    struct Leaver : engine::Component {
        // Points at a counter in the test, which stays readable after the component is destroyed.
        int* later = nullptr;
        Leaver() {
            RegisterMethod("Leave", &Leaver::Leave);
            RegisterMethod("Later", &Leaver::Later);
        }
        void Leave() { engine::Engine::Get().scenes().UnloadScene("Stage"); }
        void Later() { ++*later; }
    };
    int later = 0;
    Leaver* leaver = nullptr;
    eng().scenes().Register("Stage", [&](engine::Scene&) {
        leaver = Object::Create("bg")->AddComponent<Leaver>();
        leaver->later = &later;
    });
    eng().scenes().LoadScene("Stage", engine::LoadMode::Additive);
    Frames(2);
    ASSERT_NE(leaver, nullptr);
    engine::Ref<Leaver> ref = leaver;
    leaver->Invoke("Leave", 0.1f);
    // Both calls share a due time and Leave was scheduled first, so its removal request has to
    // stop a call already due in the same frame.
    leaver->Invoke("Later", 0.1f);
    Seconds(0.5);
    EXPECT_FALSE(ref);
    EXPECT_EQ(later, 0);
}
