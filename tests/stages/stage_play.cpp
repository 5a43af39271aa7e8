/*
 * Boots a new game for each entry, then steers it through the driver and the input queue. An entry
 * method has to run first, because the other members use the game it creates without checking for
 * null. Points are passed in screen pixels and converted to engine coordinates only where raw
 * input is sent. The drag helpers build on one another, from a press through a carry to a release,
 * and a failed press stops the chain.
 */
#include "stage_play.h"
#include "shell/base/scene_names.h"

#include "core/user_data.h"

#include <vector>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "shell/modes/challenge_main.h"
#include "shell/play/ui_play.h"

void StagePlay::Enter(int stage, core::PatternNumber mode) {
    game.reset();  // one game at a time
    game = std::make_unique<harness::Game>();
    ASSERT_TRUE(game->UntilMenu());
    // These are statics, so replacing the game object does not in itself clear what an earlier
    // test left in them.
    shell::ChallengeMain::Rongtime = 0;
    shell::ChallengeMain::Level = 1;
    shell::ChallengeMain::ChallengeCollections =
        std::vector<int>(shell::ChallengeMain::kRunLength, stage);
    ASSERT_TRUE(game->EnterStage(stage, mode));
    game->Frames(2);  // the stage wakes and first runs
}

int StagePlay::Rongtime() {
    return shell::ChallengeMain::Rongtime;
}

// Assumes finger 0 is already down; CarryTo presses first.
void StagePlay::MoveFinger(engine::Vec2 to) {
    engine::Engine::Get().input().PointerMove(0, driver::ToEngine(to));
    game->Frames(3);
}

bool StagePlay::CarryTo(std::string_view query, engine::Vec2 to) {
    if (!game->driver().Press(query)) return false;
    MoveFinger(to);
    return true;
}

bool StagePlay::DropAt(std::string_view query, engine::Vec2 to) {
    if (!CarryTo(query, to)) return false;
    game->driver().Release(to);
    return true;
}

bool StagePlay::DropOn(std::string_view query, std::string_view target) {
    engine::Object* onto = game->Find(target);
    // The target's point is read before the press, so the release goes there even if the target
    // moves during the drag.
    return onto && DropAt(query, game->driver().ScreenPoint(*onto));
}

bool StagePlay::PassDialogOpen() {
    // The pointer is tested before it is used, and an inactive parent also makes this false.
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
    // Set after SaveData, so that call does not store this mode.
    user.patternNumber = mode;
    ASSERT_TRUE(game->LoadScene(shell::kPlayScene));
    game->Seconds(0.5);
    // Read back after the scene has run, to show that the stored stage survived the load.
    ASSERT_EQ(game->StoredUserInt("Levelindex"), stage);
}
