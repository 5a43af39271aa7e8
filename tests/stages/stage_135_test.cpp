#include <cmath>

#include "stages/101-147/stage_135.h"
#include "stages_132_136_fixture.h"

using stages::Stage135;

namespace {

class Stage135Play : public Stages132To136 {
protected:
    void Knock(int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(game->driver().Tap("shitou"));
    }
    void PinchStone(float from, float to) { game->driver().Pinch(stone_, from, to); }
    float StoneScale() { return Root<Stage135>()->image3->transform().localScale().x; }

    void SetUp() override { stone_ = AtCanvas({0, 80}); }
    engine::Vec2 stone_;
};

}  // namespace

TEST_F(Stage135Play, KnockingTwiceThenPinchingTheStoneAwayFreesTheKey) {
    Enter(135);
    Knock(2);
    PinchStone(300, 100);
    EXPECT_FALSE(game->IsActive("shitou"));
    EXPECT_FALSE(game->IsActive("rong")) << "the fingers lift after the stone is gone";
    ASSERT_TRUE(game->driver().Tap("yaoshi"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Without two knocks first a pinch does nothing at all.
TEST_F(Stage135Play, APinchBeforeTwoKnocksDoesNothing) {
    for (int knocks : {0, 1}) {
        SCOPED_TRACE(knocks);
        Enter(135);
        Knock(knocks);
        PinchStone(300, 100);
        game->Frames(2);
        EXPECT_TRUE(game->IsActive("shitou"));
        EXPECT_FLOAT_EQ(StoneScale(), 1);
        EXPECT_FALSE(game->IsActive("rong"));
    }
}

// Letting go while the stone is still over half its size, or pushing it (also once it is
// gone), is a wrong try: the stone comes back whole, and the knocks must be made again.
TEST_F(Stage135Play, LettingGoEarlyOrPushingIsAWrongTryThatBringsTheStoneBack) {
    struct Case {
        const char* name;
        float pinchTo;  // 0: no pinch
        bool push;
    };
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        for (const Case& c : {Case{"let go early", 200, false}, Case{"push", 0, true},
                              Case{"push after it is gone", 100, true}}) {
            SCOPED_TRACE(std::string(c.name) + (mode == Mode::Challenge ? " challenge" : ""));
            Enter(135, mode);
            Knock(2);
            if (c.pinchTo > 0) PinchStone(300, c.pinchTo);
            game->Frames(1);
            if (c.push) {
                ASSERT_TRUE(game->driver().Tap("tuishitou"));
            }
            ExpectCrossThatGoes();
            EXPECT_TRUE(game->IsActive("shitou"));
            EXPECT_FLOAT_EQ(StoneScale(), 1);
            EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);

            PinchStone(300, 100);
            EXPECT_TRUE(game->IsActive("shitou")) << "the knocks start over";
            game->Frames(1);
            Knock(2);
            PinchStone(300, 100);
            EXPECT_FALSE(game->IsActive("shitou"));
        }
    }
}

// Two fingers on the same pixel give no ratio: the stone keeps its size until they part, and
// the pinch measures from where they first stood apart.
TEST_F(Stage135Play, FingersOnOnePixelLeaveTheStoneAsItIs) {
    Enter(135);
    Knock(2);
    FingerDown(0, stone_);
    FingerDown(1, stone_);
    game->Frames(2);
    EXPECT_TRUE(std::isfinite(Root<Stage135>()->scale));
    EXPECT_FLOAT_EQ(StoneScale(), 1);
    EXPECT_TRUE(game->IsActive("shitou"));

    FingerMove(1, stone_ + engine::Vec2{200, 0});
    EXPECT_FLOAT_EQ(StoneScale(), 1);
    FingerMove(1, stone_ + engine::Vec2{120, 0});
    EXPECT_NEAR(StoneScale(), 0.6f, 1e-4f);
    FingerMove(1, stone_ + engine::Vec2{80, 0});
    EXPECT_FALSE(game->IsActive("shitou"));
    FingerUp(1, stone_);
    FingerUp(0, stone_);
    EXPECT_FALSE(game->IsActive("rong"));
}
