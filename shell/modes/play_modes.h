#pragma once

#include <string>
#include <string_view>

#include "core/pattern_number.h"
#include "core/user_data.h"
#include "shell/base/scene_names.h"

namespace core {
class LevelRow;
}

// The play modes as one table: what each mode plays, the texts it shows, its clock, what a pass,
// the pass dialog's Next and the pause dialog's restart do, and where bought hints go. The menu
// and the play scene read the row of the current mode instead of asking for the mode each time.
namespace shell {

// What the level table knows of a stage: its row count and the stage's row. The table may still
// be loading on the first entry; the row then stays unknown.
struct LevelLookup {
    int levelCount = 0;
    const core::LevelRow* levelRow = nullptr;
};
LevelLookup LookUpLevel(int stage);

struct HintRules {
    enum class Texts {
        None,         // the mode has no hints
        StageRow,     // the three hints of the stage's row in the hint table
        BoardIdioms,  // three idioms of the board each
    };
    Texts texts = Texts::None;
    // The hints bought for the current run or board (UserData.HintQM, HintCY): hints 1 to n are
    // bought, and a pass clears the count. Null: bought per stage and stored (HintText1 to 3).
    int core::UserData::*boughtCount = nullptr;
    // Without keys, the first hint's button starts the rewarded video at once.
    bool videoForFirstHint = false;
};

// One mode. In the texts "{}" stands for step().
struct PlayMode {
    core::PatternNumber number = core::PatternNumber::Menu;
    std::string_view music{};  // the mode's music; empty: the mode plays its own

    // What it plays: stage scenes (`stage` names the current one) or a scene of its own added to
    // the play scene; or, for a mode played elsewhere, the scene loaded alone for it.
    int (*stage)() = nullptr;
    const char* scene = nullptr;
    const char* aloneScene = nullptr;

    // In the menu: the entry screen opened for it, by object name, and whether coming back from
    // it asks for an interstitial first.
    const char* entryScreen = nullptr;
    bool advertOnMenuReturn = false;

    // Texts: the pause dialog's mode line, the number the display and dialogs show (the stage,
    // the step of the run, the question or the board), the display's progress line, the pause
    // dialog's progress and the pass dialog's level line.
    const char* title = nullptr;
    int (*step)() = nullptr;
    const char* progressLine = nullptr;
    const char* pauseLine = nullptr;
    const char* passLine = nullptr;

    // The clock on the display, for timed modes: the count it adds a second to, or null while it
    // stands. The display watches `step` every frame when the mode moves on without telling it.
    int* (*clock)() = nullptr;
    bool displayWatchesStep = false;

    // The pass dialog: the bookkeeping when it shows (the lookup is kept by the dialog), the
    // interstitial, and Next: `advance` moves on to the next stage, step or board (false at the
    // end of the road, which leads to the result screen or to the menu). Without `advance` Next
    // only brings the banner back.
    void (*recordPass)(LevelLookup& lookup) = nullptr;
    bool passAdvert = false;
    bool (*advance)() = nullptr;
    bool resultAtEnd = false;

    // The pause dialog's restart: `restartRun` when set, else the mode's scene loads again.
    void (*restartRun)() = nullptr;

    HintRules hints{};

    bool playsInPlayScene() const { return stage || scene; }
};

// The level line of the display: "第" + step + "关".
inline constexpr const char* kLevelLine = "第{}关";

const PlayMode& Mode(core::PatternNumber number);
// The row of UserData.patternNumber.
const PlayMode& CurrentMode();

// The scene a mode plays in besides the play scene: its current stage scene (`stagePath` +
// stage) or its own scene; empty for the modes played elsewhere.
std::string ModeScene(const PlayMode& mode, std::string_view stagePath = kStageScenePath);

// The puzzle mode's unlock rule: the stage after the highest unlocked one opens when that one
// is passed (never beyond 147). A pass never lowers maxLevel, whatever the level table holds;
// an unknown row (rowId 0) unlocks nothing; the result is never below 1.
int UnlockedAfterPass(int maxLevel, int rowId);

// A text of the table with its "{}" replaced by `step`.
std::string FillStep(std::string_view line, int step);

// The way out of the play scene to the menu (the pause dialog's Return and the riddle quiz's own
// end): time runs again, the mode's scene goes, "bgm" plays and "GameStart" loads alone; then the
// bottom banner is closed and preloaded. Outside the play scene's modes only the banner steps run.
void LeaveForMenu(std::string_view stagePath = kStageScenePath);

}  // namespace shell
