#include <memory>

#include "core/user_data.h"
#include "core/user_pref_key.h"
#include "engine/prefs.h"
#include "shell/base/scene_names.h"
#include "stages/051-100/stage_087.h"
#include "stages_085_089_fixture.h"

using stages::Stage87;

namespace {

// The extra button, on the play screen around the stage.
constexpr const char* kButton = "Stage87Main/butt";

class Stage87Play : public Stage85To89Play {
protected:
    void FindTheChoices() {
        ASSERT_TRUE(game->driver().Tap(kButton));
        game->Frames(2);
        EXPECT_FALSE(game->IsActive(kButton));
        EXPECT_TRUE(game->IsActive("game3"));
    }
    void StoreCurrentStage(int stage) {
        game->prefs().SetInt(core::UserPrefKey::Get(core::UserPrefKey::Levelindex), stage);
    }
};

}  // namespace

// The choices are hidden until the button beside the stage is pressed; the right one then
// passes, and the choices take no second verdict.
TEST_F(Stage87Play, TheButtonBesideTheStageShowsTheChoicesAndTheRightOnePasses) {
    Enter(87);
    EXPECT_TRUE(game->IsActive(kButton));
    EXPECT_FALSE(game->IsActive("game3"));
    FindTheChoices();
    ASSERT_TRUE(game->driver().Tap("EN1"));
    EXPECT_TRUE(game->IsActive("game1"));
    ASSERT_TRUE(game->driver().Tap("EN2"));
    EXPECT_FALSE(game->IsActive("game2"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
    EXPECT_EQ(Stage87::num, 1);
    EXPECT_FALSE(game->IsActive(kButton));
}

// The wrong choice is a wrong try, counted in the challenge; the choices go away and take no
// taps meanwhile, and the button comes back and must be pressed again.
TEST_F(Stage87Play, TheWrongChoiceHidesTheChoicesAndBringsTheButtonBack) {
    Enter(87, Mode::Challenge);
    FindTheChoices();
    ASSERT_TRUE(game->driver().Tap("EN2"));
    EXPECT_TRUE(game->IsActive("game2"));
    ASSERT_TRUE(game->driver().Tap("EN1"));
    EXPECT_FALSE(game->IsActive("game1"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("game2"));
    EXPECT_FALSE(game->IsActive("game3"));
    EXPECT_EQ(Rongtime(), 1);
    game->Frames(1);
    EXPECT_TRUE(game->IsActive(kButton));

    FindTheChoices();
    ASSERT_TRUE(game->driver().Tap("EN1"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// A press left over from an earlier visit in this process shows nothing: the stage clears it
// when it first runs.
TEST_F(Stage87Play, APressLeftFromAnEarlierVisitIsCleared) {
    Stage87::num = 1;
    Enter(87);
    game->Frames(2);
    EXPECT_EQ(Stage87::num, 0);
    EXPECT_FALSE(game->IsActive("game3"));
    EXPECT_TRUE(game->IsActive(kButton));
}

// With another stage stored as current the button never shows: in another stage, and in stage
// 87 itself once the stored number has moved on.
TEST_F(Stage87Play, WithAnotherStoredStageTheButtonNeverShows) {
    Enter(86);
    ASSERT_TRUE(game->IsActive("Stage87Main"));
    game->Seconds(0.5);
    EXPECT_FALSE(game->IsActive(kButton));

    Enter(87);
    FindTheChoices();
    StoreCurrentStage(88);
    ASSERT_TRUE(game->driver().Tap("EN2"));
    game->Seconds(1);
    EXPECT_EQ(Stage87::num, 0);
    EXPECT_FALSE(game->IsActive(kButton));
}

// The riddle quiz and the idiom board share the play screen but have no stage to pass: the
// button never shows there, whatever stage is stored.
TEST_F(Stage87Play, TheWordModesNeverShowTheButton) {
    for (Mode mode : {Mode::Riddle, Mode::Idiom}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EnterWordModeOver(87, mode);
        ASSERT_TRUE(game->IsActive("Stage87Main"));
        EXPECT_FALSE(game->IsActive(kButton));
    }
}
