/*
 * Holds one table row per play mode and the functions those rows point to, so callers act on a
 * mode through its row instead of a switch. The row is found by UserData's patternNumber. Its
 * stage and step callbacks read the live progress at each call, while recordPass and advance
 * change that progress and save it. In the puzzle mode recordPass has to run before advance,
 * because advance reads back the stage number that the pass stored.
 */
#include "shell/modes/play_modes.h"

#include <algorithm>

#include "core/level_row.h"
#include "core/saturating.h"
#include "core/sdk.h"
#include "core/table_manager.h"
#include "core/user_pref_key.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "shell/base/scene_loads.h"
#include "shell/modes/challenge_main.h"
#include "shell/modes/guess_main.h"

namespace shell {

using core::PatternNumber;

namespace {

constexpr int kLastUnlockFrom = kStageCount - 1;  // passing 146 still unlocks 147

core::UserData& User() {
    return core::UserData::Instance();
}

int LevelIndex() {
    return User().levelIndex;
}

// The drawn stage of the run's step; before any draw, the current stage.
int DrawnStage() {
    int drawn = ChallengeMain::CurrentStage();
    return drawn != 0 ? drawn : User().levelIndex;
}

// The puzzle mode's unlock after a pass, stored at once.
void UnlockNextStage(LevelLookup& lookup) {
    core::UserData& user = User();
    lookup = LookUpLevel(user.levelIndex);
    if (!lookup.levelRow)
        engine::log::Warn("pass of stage {}: the level table has no row for it; nothing unlocks",
                          user.levelIndex);
    // A missing row goes in as id 0, which opens nothing. The save below runs in either case,
    // since NextStage relies on the stored stage number.
    user.maxLevel = UnlockedAfterPass(user.maxLevel, lookup.levelRow ? lookup.levelRow->Id : 0);
    user.SaveData();
}

// The next stage, unless the one passed (saved by the pass) was the last.
bool NextStage() {
    // With 146 stored the index moves on to 147; with 147 stored nothing changes and the result is
    // false. If no number is stored, the default 0 counts as not the last stage.
    int stored = engine::Engine::Get().prefs().GetInt(
        core::UserPrefKey::Get(core::UserPrefKey::Levelindex), 0);
    if (stored >= kStageCount) return false;
    User().levelIndex += 1;
    User().SaveData();
    return true;
}

// The run's next step and its drawn stage, saved as the current stage.
bool NextStep() {
    if (ChallengeMain::Level >= ChallengeMain::kRunLength) return false;
    // Level has to rise before CurrentStage is asked, as that gives the drawn stage of the step
    // the run is on.
    ChallengeMain::Level += 1;
    User().levelIndex = ChallengeMain::CurrentStage();
    User().SaveData();
    return true;
}

// A passed board counts at once and is stored, before the player chooses.
void CountBoard(LevelLookup&) {
    // The addition saturates, so a count at its upper limit does not overflow. The unnamed
    // parameter only fits the signature of recordPass; a board has no level table row.
    User().idionLevel = core::SaturatingAdd(User().idionLevel, 1);
    User().SaveData();
}

const PlayMode kModes[] = {
    {.number = PatternNumber::Menu, .music = "bgm"},
    {
        .number = PatternNumber::Puzzle,
        .music = "tovrel",
        .stage = LevelIndex,
        .entryScreen = "LevelPanel",
        .title = "QuimboTovrel解谜游戏",
        .step = LevelIndex,
        .progressLine = "{}/147",
        .pauseLine = "({}/147)",
        .passLine = "\n第{}关",
        .recordPass = UnlockNextStage,
        .passAdvert = true,
        .advance = NextStage,
        .hints = {.texts = HintRules::Texts::StageRow},
    },
    {
        .number = PatternNumber::Challenge,
        .music = "quanming",
        .stage = DrawnStage,
        .entryScreen = "ChallengeLevelPanel",
        .title = "QuimboTovrel全民大挑战",
        .step = [] { return ChallengeMain::Level; },
        .progressLine = "{}/30",
        .pauseLine = "({}/30)",
        .passLine = "\n第{}关",
        .clock = [] { return &ChallengeMain::Timedata; },
        .passAdvert = true,
        .advance = NextStep,
        .resultAtEnd = true,
        .hints = {.texts = HintRules::Texts::StageRow,
                  .boughtCount = &core::UserData::HintQM,
                  .videoForFirstHint = true},
    },
    {
        .number = PatternNumber::Riddle,
        .music = "quimbo",
        .scene = kGuessScene,
        .entryScreen = "GuessLevelPanel",
        .title = "QuimboTovrelQuimbo猜谜",
        .step = [] { return GuessMain::Level; },
        .progressLine = "{}/10",
        .pauseLine = "({}/10)",
        .passLine = "\n({}/10)",
        .clock = [] { return GuessMain::timeLock ? &GuessMain::Timedata : nullptr; },
        .displayWatchesStep = true,
        .restartRun = GuessMain::RestartRun,
    },
    {
        .number = PatternNumber::Idiom,
        .music = "chengyu",
        .scene = kIdionScene,
        .entryScreen = "GameIdionLevelPanel",
        .title = "QuimboTovrel成语消消乐",
        .step = [] { return User().idionLevel; },
        .progressLine = "欢乐猜成语",
        .pauseLine = "({}/???"
                     ")",
        .passLine = "({}/???"
                    ")",
        .recordPass = CountBoard,
        .passAdvert = true,
        .advance = [] { return true; },
        .hints = {.texts = HintRules::Texts::BoardIdioms, .boughtCount = &core::UserData::HintCY},
    },
    // The line-drawing game runs in its own scene, with its own music and progress.
    {
        .number = PatternNumber::DrawLine,
        .aloneScene = kDrawLineScene,
        .advertOnMenuReturn = true,
    },
};

}  // namespace

LevelLookup LookUpLevel(int stage) {
    core::Table<core::LevelRow>* table = core::TableManager::Instance().LevelTable();
    if (!table) return {};
    // The row is asked for only once the table is loaded, while the row count is taken either way.
    return {table->RowCount(), table->IsLoaded() ? table->GetRow(stage) : nullptr};
}

const PlayMode& Mode(PatternNumber number) {
    for (const PlayMode& mode : kModes)
        if (mode.number == number) return mode;
    // The menu row has neither stage nor scene, so an unknown mode loads and unloads nothing.
    engine::log::Error("no play mode {}; playing as in the menu", static_cast<int>(number));
    return kModes[0];
}

const PlayMode& CurrentMode() {
    return Mode(User().patternNumber);
}

std::string ModeScene(const PlayMode& mode, std::string_view stagePath) {
    // The stage is read at the moment of the call, so a scene to be unloaded must be named before
    // the progress moves on; afterwards this gives the next stage's scene.
    if (mode.stage) return StageScene(mode.stage(), stagePath);
    return mode.scene ? mode.scene : "";
}

std::string FillStep(std::string_view line, int step) {
    std::string text(line);
    // Only the first "{}" is replaced: "({}/10)" with 3 gives "(3/10)". A text without one comes
    // back unchanged, as the idiom mode's progress line does. The line must not come from a null
    // pointer, which a string_view cannot take.
    size_t at = text.find("{}");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(step));
    return text;
}

int UnlockedAfterPass(int maxLevel, int rowId) {
    // With maxLevel 5, passing stage 5 gives 6, while replaying stage 3 leaves 5. At 147 the last
    // test fails and the value stays.
    if (rowId != 0 && rowId >= maxLevel && maxLevel <= kLastUnlockFrom) maxLevel += 1;
    return std::max(maxLevel, 1);
}

void LeaveForMenu(std::string_view stagePath) {
    const std::string scene = ModeScene(CurrentMode(), stagePath);
    if (!scene.empty()) {
        engine::Engine& eng = engine::Engine::Get();
        // The time scale belongs to the engine, not to the scene, so a dialog's 0 would carry over
        // into the menu.
        eng.time().timeScale = 1;
        eng.scenes().UnloadScene(scene);
        GoToMenu();
    }
    core::SDK::CloseBannerAD();
    core::SDK::PreloadedBannerAD();
}

}  // namespace shell
