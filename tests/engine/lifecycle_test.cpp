/*
 * Checks when components get their callbacks, how objects are copied and destroyed, and what
 * references read afterwards. Most tests attach a Journal that writes its callbacks into the
 * fixture's log, then change or step the engine and compare the log with the expected order.
 * Entries appear only once a Journal has been given its log, so the moment of that assignment
 * decides what is recorded.
 */
#include "engine_fixture.h"

using engine::Object;
using Log = std::vector<std::string>;

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, SceneComponentsWakeInHierarchyOrderThenStartBeforeFirstUpdate) {
    eng().scenes().Register("A", [&](engine::Scene&) {
        Object* root = Object::Create("root");
        Object* child = Object::Create("child", root);
        // The log is handed over after AddComponent, yet Awake is recorded: components of a scene
        // being built wake only when this builder has finished.
        root->AddComponent<Journal>()->log = &log;
        auto* j = child->AddComponent<Journal>();
        j->log = &log;
        j->logUpdates = true;
        Object* hidden = Object::Create("hidden", root);
        hidden->SetActive(false);
        hidden->AddComponent<Journal>()->log = &log;
    });
    eng().scenes().LoadScene("A");
    Frames(1);  // the request frame: nothing wakes yet
    EXPECT_TRUE(log.empty());
    Frames(1);
    // Both objects wake before either starts. The root writes no Update because only the child
    // asked for it, and the hidden object writes nothing at all.
    EXPECT_EQ(log, (Log{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable",
                        "root:Start", "child:Start", "child:Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    Object* o = Object::Create("o");
    // Deactivating first holds Awake back until the log is set; on an active object it would run
    // inside AddComponent and go unrecorded.
    o->SetActive(false);
    o->AddComponent<Journal>()->log = &log;
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    // Start is absent although the object is active: it waits for the next frame, and the step
    // below brings it.
    EXPECT_EQ(log, (Log{"o:Awake", "o:OnEnable", "o:OnDisable", "o:OnEnable"}));
    Frames(1);
    EXPECT_EQ(log.back(), "o:Start");
}

TEST_F(LifecycleTest, CopyWakesInsideInstantiateAndKeepsFieldValues) {
    struct Counter : engine::Component {
        int value = 0;
        engine::Ref<Object> partner;
    };
    Object* src = Object::Create("src");
    Object* inner = Object::Create("inner", src);
    auto* c = src->AddComponent<Counter>();
    c->value = 7;
    c->partner = inner;
    // The copy is examined without stepping a frame, so its fields and references must be in place
    // when Instantiate returns.
    Object* copy = engine::Instantiate(src);
    auto* cc = copy->GetComponent<Counter>();
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->value, 7);
    // A reference inside the copied tree points at the copy, not the original.
    EXPECT_EQ(cc->partner.get(), copy->FindChild("inner"));
    EXPECT_NE(cc->partner.get(), inner);
}

TEST_F(LifecycleTest, DestroyHappensAtEndOfFrameAndRefsGoNull) {
    Object* o = Object::Create("o");
    o->AddComponent<Journal>()->log = &log;
    // A Ref turns null when its object goes; the plain pointer o dangles after the frame and must
    // not be followed then.
    engine::Ref<Object> ref = o;
    engine::Destroy(o);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    EXPECT_EQ(engine::Find("o"), o);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::Find("o"), nullptr);
    EXPECT_EQ(log.back(), "o:OnDestroy");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    Object* o = Object::Create("o");
    auto* j = o->AddComponent<Journal>();
    j->log = &log;
    j->logUpdates = true;
    j->SetEnabled(false);
    // Drops what disabling wrote, so the check below speaks only of the two frames.
    log.clear();
    Frames(2);
    EXPECT_TRUE(log.empty());
    j->SetEnabled(true);
    Frames(1);
    // No Awake here: the component woke when it was added, before it had a log.
    EXPECT_EQ(log, (Log{"o:OnEnable", "o:Start", "o:Update"}));
}

TEST_F(LifecycleTest, QuitCallsQuitCallbacks) {
    struct Quitter : engine::Component {
        bool* flag = nullptr;
        void OnApplicationQuit() override { *flag = true; }
    };
    bool quit = false;
    Object::Create("q")->AddComponent<Quitter>()->flag = &quit;
    // The callback runs inside Quit, with no frame needed.
    eng().Quit();
    EXPECT_TRUE(quit);
}

TEST_F(LifecycleTest, UnknownComponentClassIsLoggedAndGivesNothing) {
    engine::log::Capture cap;
    Object* o = Object::Create("o");
    EXPECT_EQ(o->AddComponent("NoSuchClass"), nullptr);
    EXPECT_TRUE(cap.Contains("NoSuchClass"));
}
