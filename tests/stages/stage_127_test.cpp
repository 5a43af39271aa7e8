#include "stages_127_131_fixture.h"

namespace {

constexpr const char* kStraight = "quan0";  // the opponent dodges it
constexpr const char* kLeftHook = "quan1";
constexpr const char* kRightHook = "quan2";
constexpr const char* kUppercut = "quan3";
constexpr double kPunchSeconds = 0.25;  // three frames of 0.1 s, the last one stays

class Stage127Play : public Stages127To131 {
protected:
    void Punch(const char* button) {
        ASSERT_TRUE(game->driver().Tap(button));
        game->Seconds(kPunchSeconds);
    }
};

}  // namespace

TEST_F(Stage127Play, TheUppercutKnocksHimOutAndPasses) {
    Enter(127);
    ASSERT_TRUE(game->driver().Tap(kUppercut));
    EXPECT_TRUE(game->IsActive("chuquan1"));
    game->Seconds(0.12);
    EXPECT_FALSE(game->IsActive("chuquan1"));
    EXPECT_TRUE(game->IsActive("chuquan2"));
    game->Seconds(0.12);
    EXPECT_TRUE(game->IsActive("yun3"));
    EXPECT_FALSE(game->IsActive("chuquan3"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// The hooks leave their bruises for good and free the next punch; a punch pressed while one
// is under way is ignored.
TEST_F(Stage127Play, HooksOnlyBruiseAndOnePunchRunsAtATime) {
    Enter(127);
    ASSERT_TRUE(game->driver().Tap(kLeftHook));
    ASSERT_TRUE(game->driver().Tap(kUppercut));
    game->Seconds(kPunchSeconds);
    EXPECT_TRUE(game->IsActive("yun1"));
    EXPECT_FALSE(game->IsActive("yun3"));
    Punch(kRightHook);
    EXPECT_TRUE(game->IsActive("yun2"));
    EXPECT_TRUE(game->IsActive("yun1"));
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    Punch(kUppercut);
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Two dodges are soft misses: no mark, no count, the opponent back after 0.5 s. Hooks in
// between do not clear the count, so the third dodge is the wrong try, counted in the
// challenge; after it the count starts again.
TEST_F(Stage127Play, TheThirdDodgeIsAWrongTry) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        SCOPED_TRACE(ModeName(mode));
        Enter(127, mode);
        Punch(kStraight);
        EXPECT_TRUE(game->IsActive("duo"));
        EXPECT_FALSE(game->IsActive("zhengChang"));
        EXPECT_TRUE(game->IsActive("chuquan3"));
        EXPECT_FALSE(game->IsActive("rong"));
        ASSERT_TRUE(game->driver().Tap(kUppercut));  // ignored while the dodge is pending
        game->Seconds(0.5);
        EXPECT_TRUE(game->IsActive("zhengChang"));
        EXPECT_FALSE(game->IsActive("duo"));
        EXPECT_FALSE(game->IsActive("chuquan3"));
        EXPECT_FALSE(game->IsActive("yes"));

        Punch(kStraight);
        game->Seconds(0.5);
        Punch(kLeftHook);
        EXPECT_FALSE(game->IsActive("rong"));
        Punch(kStraight);
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), 0);
        game->Seconds(0.8);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_TRUE(game->IsActive("zhengChang"));
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);

        Punch(kStraight);
        EXPECT_FALSE(game->IsActive("rong")) << "the dodge count starts again";
        game->Seconds(0.5);
        Punch(kUppercut);
        EXPECT_TRUE(UntilPassDialog(1.2));
        EXPECT_EQ(game->SoundsStarted("fail"), 1);
    }
}

// A shake makes him dizzy and decides nothing; a phone at rest never shakes.
TEST_F(Stage127Play, AShakeOnlyMakesHimDizzy) {
    Enter(127);
    game->Seconds(0.5);
    EXPECT_FALSE(game->IsActive("yun"));
    game->driver().Shake();
    EXPECT_TRUE(game->IsActive("yun"));
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    Punch(kUppercut);
    EXPECT_TRUE(UntilPassDialog(1.2));
}
