/*
 * Plays the scale of stage 11. Weights dragged onto a pan fill its slots in order, pos1 onwards on
 * the left and rpos1 onwards on the right, and a tap sends them back to the shelf. The beam leans
 * 10 degrees to the heavier side until the loads first match, and the stage passes once both pans
 * are empty. Stage11Moudel's statics count the weights on each pan, while liftnum in the Stage11
 * component is the sum of the left pan's weights.
 */
#include <string>
#include <vector>

#include "engine/object.h"
#include "shell/base/scene_names.h"
#include "stages/001-050/stage_011.h"
#include "stages_011_016_fixture.h"

using stages::Stage11Moudel;

namespace {

class Stage11Play : public Stage11To16Play {
protected:
    // Every test here starts in a fresh stage 11, with weight 1 already on the left pan.
    void SetUp() override { Enter(11); }

    // Looked up on each call, so a test gets the component of the scene now loaded, or null if
    // there is none.
    stages::Stage11* scale() {
        engine::Object* bg = game->Find("bg");
        return bg ? bg->GetComponent<stages::Stage11>() : nullptr;
    }
    // Turns an angle of 0 to 360 into a signed one: 350 becomes -10. Positive means the left pan
    // is heavier, negative the right.
    float Tilt() {
        float z = game->Find("Pingll")->transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // Drags a weight from the shelf onto a pan and lets go.
    void Put(const std::string& weight, const char* pan) {
        ASSERT_TRUE(game->driver().Drag(weight, pan)) << weight;
        game->Frames(2);
    }
    void TakeOff(const std::string& weight) {
        ASSERT_TRUE(game->driver().Tap(weight)) << weight;
        game->Frames(2);
    }
    // The slot each weight sits in, or "shelf".
    std::vector<std::string> Places(const std::vector<std::string>& weights) {
        std::vector<std::string> out;
        for (const std::string& w : weights) out.push_back(ParentName(w));
        return out;
    }
};

}  // namespace

TEST_F(Stage11Play, TakingTheLoneWeightOffTheLeftPanPasses) {
    EXPECT_NEAR(Tilt(), 10, 1e-3) << "the loaded left pan hangs low";
    EXPECT_EQ(ParentName("1"), "pos1");
    TakeOff("1");
    EXPECT_EQ(ParentName("1"), "shelf");
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("1"), game->WorldPosition("onepos")),
              1e-3f);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_NEAR(Tilt(), 0, 1e-3);
    EXPECT_TRUE(UntilPass(1.5));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
}

TEST_F(Stage11Play, OnceBalancedTheBeamStaysLevelAndEmptyingBothPansPasses) {
    Put("3", "lifght");  // 4 on the left
    EXPECT_EQ(ParentName("3"), "pos2");
    Put("2", "right");
    EXPECT_EQ(ParentName("2"), "rpos1");
    EXPECT_NEAR(Tilt(), 10, 1e-3);
    Put("4", "right");  // 4 against 6
    EXPECT_NEAR(Tilt(), -10, 1e-3);
    TakeOff("2");  // 4 against 4: level for good
    EXPECT_NEAR(Tilt(), 0, 1e-3);
    EXPECT_TRUE(scale()->Succes);
    // This makes 4 against 10, which would tilt the beam to -10 had the earlier balance not fixed
    // it.
    Put("6", "right");
    EXPECT_NEAR(Tilt(), 0, 1e-3) << "the beam no longer moves";
    for (const char* w : {"1", "3", "4"}) TakeOff(w);
    // As long as the wait UntilPass gets below, so a pass on an empty left pan alone would have
    // shown by now.
    game->Seconds(1.5);
    EXPECT_FALSE(PassShown()) << "the right pan still holds 6";
    TakeOff("6");
    EXPECT_TRUE(UntilPass(1.5));
}

TEST_F(Stage11Play, TakingAWeightOffClosesTheGapItLeaves) {
    Put("2", "lifght");
    Put("3", "lifght");
    Put("4", "lifght");
    ASSERT_EQ(Places({"1", "2", "3", "4"}),
              (std::vector<std::string>{"pos1", "pos2", "pos3", "pos4"}));
    // Weights 3 and 4 each move down one slot. Taking off 1 next does the same from the first
    // slot.
    TakeOff("2");
    EXPECT_EQ(Places({"1", "3", "4", "2"}),
              (std::vector<std::string>{"pos1", "pos2", "pos3", "shelf"}));
    TakeOff("1");
    EXPECT_EQ(Places({"3", "4"}), (std::vector<std::string>{"pos1", "pos2"}));
    // The next weight takes the first free slot instead of doubling up.
    Put("5", "lifght");
    EXPECT_EQ(Places({"3", "4", "5"}), (std::vector<std::string>{"pos1", "pos2", "pos3"}));
    // The sum 3 + 4 + 5, not the number of weights.
    EXPECT_EQ(scale()->liftnum, 12);
}

TEST_F(Stage11Play, AFullPanRefusesAWeightAndADropOnNothingGoesBackToTheShelf) {
    const engine::Vec3 home = game->WorldPosition("6");
    game->driver().Drag(game->ScreenPoint("6"), game->ScreenPoint("6") + engine::Vec2{-150, -200});
    game->Frames(2);
    EXPECT_EQ(ParentName("6"), "shelf");
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("6"), home), 1e-3f);

    // With weight 1 already there, these four fill all five slots.
    for (const char* w : {"2", "3", "4", "5"}) Put(w, "lifght");
    ASSERT_EQ(Places({"1", "2", "3", "4", "5"}),
              (std::vector<std::string>{"pos1", "pos2", "pos3", "pos4", "pos5"}));
    Put("6", "lifght");
    EXPECT_EQ(ParentName("6"), "shelf");
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("6"), home), 1e-3f);
    EXPECT_EQ(Stage11Moudel::liftnum, 5);
    // 1 + 2 + 3 + 4 + 5 is 15, so the refused 6 went into neither the count nor the sum.
    EXPECT_EQ(scale()->liftnum, 15);
    // The refused weight still goes onto the other pan.
    Put("6", "right");
    EXPECT_EQ(ParentName("6"), "rpos1");
}

TEST_F(Stage11Play, AVisitLeftMidwayLeavesNoCountsForTheNextVisit) {
    Put("2", "right");
    Put("3", "lifght");
    ASSERT_EQ(Stage11Moudel::rightnum, 1);
    // Weight 1 and weight 3; the one on the left from the start is counted too.
    ASSERT_EQ(Stage11Moudel::liftnum, 2);
    // Leave for the stage list and come back.
    ASSERT_TRUE(game->LoadScene(shell::kMenuScene));
    ASSERT_TRUE(game->EnterStage(11));
    game->Frames(2);

    // The statics are back to the opening state, not at the 2 and 1 the last visit left.
    EXPECT_EQ(Stage11Moudel::liftnum, 1);
    EXPECT_EQ(Stage11Moudel::rightnum, 0);
    Put("4", "right");
    Put("5", "lifght");
    // The slots bear the counts out: 5 is second on the left and 4 is first on the right.
    EXPECT_EQ(Places({"1", "5", "4"}), (std::vector<std::string>{"pos1", "pos2", "rpos1"}));
}
