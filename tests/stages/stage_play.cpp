#include "stage_play.h"
#include "shell/base/scene_names.h"

#include "core/user_data.h"

#include <vector>

#include "app/driver/screen_frame.h"
#include "engine/object.h"
#include "shell/modes/challenge_main.h"
#include "shell/play/ui_play.h"

void StagePlay::Enter(int stage, core::PatternNumber mode) {
    game.reset();  // one game at a time
    game = std::make_unique<harness::Game>();
    ASSERT_TRUE(game->UntilMenu());
    shell::ChallengeMain::Rongtime = 0;
    shell::ChallengeMain::Level = 1;
    shell::ChallengeMain::ChallengeCollections =
        std::vector<int>(shell::ChallengeMain::kRunLength, stage);
    ASSERT_TRUE(game->EnterStage(stage, mode));
    game->Frames(2);  // the stage wakes and first runs
}

bool StagePlay::PassDialogOpen() {
    return game->IsActive("PassPanel") && shell::UIPlay::passPanel &&
           shell::UIPlay::passPanel->gameObject()->activeInHierarchy();
}

bool StagePlay::UntilPassDialog(double maxSeconds) {
    return game->StepUntil([this] { return PassDialogOpen(); }, maxSeconds);
}

engine::Vec2 ScreenOf(engine::Vec3 world) {
    return driver::WorldToShot(world);
}

void StagePlay::RestartFromPause() {
    ASSERT_TRUE(game->driver().Tap("PauseMenuButton"));
    game->Seconds(0.3);  // the dialog pops in
    ASSERT_TRUE(game->driver().Tap("resumebtn"));
    game->Frames(3);
}

void StagePlay::EnterWordModeOver(int stage, core::PatternNumber mode) {
    game.reset();
    game = std::make_unique<harness::Game>();
    ASSERT_TRUE(game->UntilMenu());
    core::UserData& user = core::UserData::Instance();
    user.levelIndex = stage;
    user.SaveData();
    user.patternNumber = mode;
    ASSERT_TRUE(game->LoadScene(shell::kPlayScene));
    game->Seconds(0.5);
    ASSERT_EQ(game->StoredUserInt("Levelindex"), stage);
}
