/*
 * Plays the fridge puzzle of stage 20, where the pass needs a fixed order: open the door, drag the
 * elephant in, shut the door. Tapping "men" switches the door between open and shut, and the
 * elephant's own component records whether it is inside. A separate test covers the unlocking of
 * the next stage, which happens on entry and not on the pass.
 */
#include "stages/001-050/stage_020.h"
#include "stages_018_020_fixture.h"

using stages::Stage20Elephant;

namespace {

class Stage20Play : public Stage18To20Play {
protected:
    Stage20Elephant* Elephant() {
        engine::Object* o = game->Find("daxiang");
        return o ? o->GetComponent<Stage20Elephant>() : nullptr;
    }
    engine::Vec3 ElephantAt() { return game->WorldPosition("daxiang"); }
};

}  // namespace

TEST_F(Stage20Play, EnteringWithStage20TheHighestUnlocksStage21AtOnce) {
    struct Case {
        int unlocked, after;
    };
    // Only a highest stage of exactly 20 is raised: 25 is not lowered to 21, and 19 does not skip
    // ahead.
    for (const Case& c : {Case{20, 21}, Case{25, 25}, Case{19, 19}}) {
        SCOPED_TRACE(c.unlocked);
        EnterUnlocked(20, c.unlocked);
        EXPECT_EQ(core::UserData::Instance().maxLevel, c.after);
        EXPECT_EQ(game->StoredUserInt("MaxLevel"), c.after) << "saved";
    }
}

TEST_F(Stage20Play, OpenPutInShutPutsTheElephantInTheFridgeAndPasses) {
    Enter(20, Mode::Challenge);
    // Taken before the first drag, since the refused drop must bring the elephant back to this
    // very point.
    const engine::Vec3 home = ElephantAt();

    // Through the shut door: the cross, the elephant back at its place, one wrong try.
    ASSERT_TRUE(DragOnto("daxiang", "bingxiang"));
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_LT(engine::Vec3::Distance(ElephantAt(), home), 1e-4f);
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);

    ASSERT_TRUE(game->driver().Tap("men"));  // open
    ASSERT_TRUE(DragOnto("daxiang", "bingxiang"));
    ASSERT_TRUE(Elephant()->inside);
    EXPECT_LT(engine::Vec3::Distance(ElephantAt(), game->WorldPosition("bingxiang")), 1e-4f);
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("yes")) << "the door is still open";
    // Dragging it again moves nothing.
    game->driver().Drag(game->ScreenPoint("daxiang"), {100, 980});
    EXPECT_LT(engine::Vec3::Distance(ElephantAt(), game->WorldPosition("bingxiang")), 1e-4f);

    ASSERT_TRUE(game->driver().Tap("men"));  // shut
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    // Still the one try from the shut door: the later drop and the blocked drag added nothing.
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_EQ(game->SoundsStarted("fail"), 1);
}

TEST_F(Stage20Play, ShuttingAnEmptyFridgeOrDroppingElsewherePassesNothing) {
    Enter(20);
    const engine::Vec3 home = ElephantAt();
    // The first tap opens the door and the second shuts it with nothing inside.
    ASSERT_TRUE(game->driver().Tap("men"));
    ASSERT_TRUE(game->driver().Tap("men"));
    // A drop away from the fridge also sends the elephant home, but without the cross that a drop
    // on the shut door brings.
    game->driver().Drag(game->ScreenPoint("daxiang"), {200, 280});
    EXPECT_LT(engine::Vec3::Distance(ElephantAt(), home), 1e-4f);
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_FALSE(PassDialogOpen());
}
