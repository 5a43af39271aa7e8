/*
 * Counts run time into a number owned by the mode and refreshes the display when its texts fall
 * behind. The coroutine does the counting, Update does the comparing.
 */
#include "shell/play/time_da.h"

#include "engine/object.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "shell/base/time_text.h"
#include "shell/modes/play_modes.h"
#include "shell/play/game_panel.h"

namespace shell {

TimeDa* TimeDa::Build(engine::Object* parent, engine::Vec2 pos) {
    engine::Object* root = kit::AddGroup(parent, "TimeDa", pos, {140, 56});
    auto* clock = root->AddComponent<TimeDa>();
    clock->timeDate = root;
    clock->TimerNum = kit::AddText(root, "TimerNum", "0秒", {}, kit::kSmallSize,
                                   kit::color::kLight, {140, 56});
    return clock;
}

void TimeDa::Start() {
    engine::Object* display = engine::Find("GamePanel");
    gamePanel = display ? display->GetComponent<GamePanel>() : nullptr;
    // The mode is checked once at this point; without a clock hook no counting routine starts.
    if (CurrentMode().clock) StartCoroutine(ITimerDate());
}

engine::Routine TimeDa::ITimerDate() {
    for (;;) {
        co_await engine::WaitForSeconds(1);
        // The wait comes first, so a run shows its first second after a full one. Seconds spent
        // inactive are dropped, not made up: at 12 when hidden, it goes on with 13.
        if (!timeDate || !timeDate->activeInHierarchy()) continue;
        const PlayMode& mode = CurrentMode();
        int* seconds = mode.clock ? mode.clock() : nullptr;
        if (!seconds) continue;
        *seconds += 1;
        if (TimerNum) TimerNum->text = TimeText(*seconds);
    }
}

void TimeDa::Update() {
    const PlayMode& mode = CurrentMode();
    if (!mode.displayWatchesStep || !gamePanel) return;
    // The mode moves on without telling the display; catch up within a frame.
    const std::string level = FillStep(kLevelLine, mode.step());
    const engine::Text* top = gamePanel->levelNumberTextTop.get();
    const engine::Text* keyText = gamePanel->keyNumberText.get();
    // Comparing texts keeps Show from running every frame; a missing label counts as up to date.
    if ((top && top->text != level) || (keyText && keyText->text != KeyCountText()))
        gamePanel->Show();
}

}  // namespace shell
