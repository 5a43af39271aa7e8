#include "shell/play/time_da.h"

#include "core/user_data.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "shell/base/time_text.h"
#include "shell/modes/challenge_main.h"
#include "shell/modes/guess_main.h"
#include "shell/play/game_panel.h"

namespace shell {

using core::PatternNumber;

TimeDa* TimeDa::Build(engine::Object* parent, engine::Vec2 pos) {
    engine::Object* root = kit::AddGroup(parent, "TimeDa", pos, {260, 70});
    kit::AddBlock(root, "Ground", kit::color::kBar, {}, {260, 70}, false);
    auto* clock = root->AddComponent<TimeDa>();
    clock->timeDate = root;
    clock->TimerNum =
        kit::AddText(root, "TimerNum", "0秒", {}, kit::kBodySize, kit::color::kLight, {260, 70});
    return clock;
}

void TimeDa::Start() {
    engine::Object* display = engine::Find("GamePanel");
    gamePanel = display ? display->GetComponent<GamePanel>() : nullptr;
    PatternNumber mode = core::UserData::Instance().patternNumber;
    if (mode == PatternNumber::Challenge || mode == PatternNumber::Riddle)
        StartCoroutine(ITimerDate());
}

engine::Routine TimeDa::ITimerDate() {
    for (;;) {
        co_await engine::WaitForSeconds(1);
        if (!timeDate || !timeDate->activeInHierarchy()) continue;
        PatternNumber mode = core::UserData::Instance().patternNumber;
        if (mode == PatternNumber::Challenge) {
            ChallengeMain::Timedata += 1;
            if (TimerNum) TimerNum->text = TimeText(ChallengeMain::Timedata);
        } else if (mode == PatternNumber::Riddle && GuessMain::timeLock) {
            GuessMain::Timedata += 1;
            if (TimerNum) TimerNum->text = TimeText(GuessMain::Timedata);
        }
    }
}

void TimeDa::Update() {
    if (core::UserData::Instance().patternNumber != PatternNumber::Riddle || !gamePanel) return;
    // The quiz moves on without telling the display; catch up within a frame.
    const std::string level = "第" + std::to_string(GuessMain::Level) + "关";
    const std::string keys = "×" + std::to_string(core::UserData::Instance().keyNumber);
    const engine::Text* top = gamePanel->levelNumberTextTop.get();
    const engine::Text* keyText = gamePanel->keyNumberText.get();
    if ((top && top->text != level) || (keyText && keyText->text != keys)) gamePanel->Show();
}

}  // namespace shell
