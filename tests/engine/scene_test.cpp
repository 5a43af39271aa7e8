/*
 * Checks when scenes appear and disappear relative to the call that asks for it. SetUp registers
 * three scenes, each creating one root object whose Journal writes its lifecycle events to the
 * fixture's log. Loads are requests that take effect in later frames, so tests step two frames
 * before looking for the result. Unloading hides objects from searches at once but destroys them
 * later, which the tests follow through Ref handles that turn false when their object is gone.
 */
#include "engine_fixture.h"

using engine::LoadMode;
using engine::Object;
using Log = std::vector<std::string>;

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Makes a scene builder for one root name. The builder runs at load time, long after this
        // lambda is gone, so it captures by value; the names are string literals, so the copied
        // pointers stay valid.
        auto one = [this](const char* root) {
            return [this, root](engine::Scene&) {
                Object::Create(root)->AddComponent<Journal>()->log = &log;
            };
        };
        eng().scenes().Register("Menu", one("menuRoot"));
        eng().scenes().Register("Play", one("playRoot"));
        eng().scenes().Register("Stage", one("bg"));
    }
};

TEST_F(SceneTest, AddedSceneWakesInALaterFrameThanTheRequest) {
    eng().scenes().LoadScene("Play");
    Frames(2);
    // Drops what the Play scene logged while waking, so that the first entry checked below belongs
    // to the added scene.
    log.clear();
    eng().scenes().LoadScene("Stage", LoadMode::Additive);
    EXPECT_EQ(engine::Find("bg"), nullptr);
    Frames(1);
    // One frame after the request the scene is still absent; it appears in the second.
    EXPECT_EQ(engine::Find("bg"), nullptr);
    Frames(1);
    EXPECT_NE(engine::Find("bg"), nullptr);
    EXPECT_NE(engine::Find("playRoot"), nullptr);
    EXPECT_EQ(log.front(), "bg:Awake");
}

TEST_F(SceneTest, RemovalTakesObjectsOutOfFindsAtOnceAndDestroysAtEndOfFrame) {
    eng().scenes().LoadScene("Play");
    eng().scenes().LoadScene("Stage", LoadMode::Additive);
    Frames(2);
    log.clear();
    // A raw pointer could not tell when the object is gone, but a Ref can be tested after
    // destruction.
    engine::Ref<Object> bg = engine::Find("bg");
    ASSERT_TRUE(bg);
    EXPECT_TRUE(eng().scenes().UnloadScene("Stage"));
    EXPECT_EQ(engine::Find("bg"), nullptr);
    EXPECT_TRUE(bg);  // the caller's remaining statements still see it
    Frames(1);
    EXPECT_FALSE(bg);
    // Comparing the whole log also proves that the root of Play got no event from the removal.
    EXPECT_EQ(log, (Log{"bg:OnDisable", "bg:OnDestroy"}));
}

TEST_F(SceneTest, ReAddingASceneWhileItsOldCopyIsRemovedGivesOneFreshCopy) {
    eng().scenes().LoadScene("Play");
    eng().scenes().LoadScene("Stage", LoadMode::Additive);
    Frames(2);
    engine::Ref<Object> old = engine::Find("bg");
    eng().scenes().UnloadScene("Stage");
    // Both requests are made before any frame runs, so the old copy still exists when the new one
    // is asked for. The load must neither be dropped as a duplicate nor be cancelled by the
    // removal.
    eng().scenes().LoadScene("Stage", LoadMode::Additive);
    Frames(2);
    auto all = engine::FindAll("bg");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FALSE(old);  // the old copy is gone; the one found is the fresh one
}

TEST_F(SceneTest, SingleLoadReplacesAllButObjectsKeptAcrossLoads) {
    eng().scenes().LoadScene("Menu");
    Frames(2);
    Object* keeper = Object::Create("keeper");
    // This has to come before the next load, since a single load clears the objects that were not
    // marked.
    engine::DontDestroyOnLoad(keeper);
    eng().scenes().LoadScene("Play");
    Frames(2);
    EXPECT_EQ(engine::Find("menuRoot"), nullptr);
    EXPECT_NE(engine::Find("playRoot"), nullptr);
    // Comparing pointers shows that the same object survived, not a new one with the same name.
    EXPECT_EQ(engine::Find("keeper"), keeper);
}

TEST_F(SceneTest, UnregisteredSceneIsLoggedAndNothingChanges) {
    engine::log::Capture cap;
    eng().scenes().LoadScene("Menu");
    Frames(2);
    EXPECT_FALSE(eng().scenes().LoadScene("Nowhere"));
    Frames(2);
    EXPECT_TRUE(cap.Contains("Nowhere"));
    // A single load normally replaces the current scene, so a failed one must not clear Menu
    // first.
    EXPECT_NE(engine::Find("menuRoot"), nullptr);
}

TEST_F(SceneTest, FindSeesActiveObjectsOnlyAndPaths) {
    Object* a = Object::Create("A");
    Object* b = Object::Create("B", a);
    Object::Create("C", b);
    EXPECT_NE(engine::Find("A/B/C"), nullptr);
    // Only B is switched off, yet C vanishes from Find too, because an object below an inactive
    // parent is not active.
    b->SetActive(false);
    EXPECT_EQ(engine::Find("C"), nullptr);
    EXPECT_NE(a->FindChild("B/C"), nullptr);  // children may include inactive ones
}

TEST_F(SceneTest, EveryRootWakesWhenOneMovesToTheKeptSceneAsItWakes) {
    // Awake moves its own object out of the scene while the scene's roots are still being woken. A
    // loop over the live list of roots could then skip the next one, which is why "second" is
    // checked.
    struct Keeper : engine::Component {
        void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
    };
    eng().scenes().Register("Launch", [this](engine::Scene&) {
        Object::Create("first")->AddComponent<Keeper>();
        Object::Create("second")->AddComponent<Journal>()->log = &log;
    });
    eng().scenes().LoadScene("Launch");
    Frames(2);
    EXPECT_NE(engine::Find("first"), nullptr);
    // Keeper writes nothing to the log, so the first entry must come from the second root.
    EXPECT_EQ(log.front(), "second:Awake");
}
