/*
 * Shows the best riddle run from values that GuessMain holds statically, and leads on to the play
 * scene or back to the menu. Refresh does all the drawing: OnEnable calls it when the screen
 * appears, and Update calls it again once the day stamp differs from the one last drawn.
 */
#include "shell/menu/guess_level_panel.h"

#include "core/audio_manager.h"
#include "core/pattern_number.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "shell/base/day_stamp.h"
#include "shell/base/scene_names.h"
#include "shell/base/screen_fields.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/menu_nav.h"
#include "shell/modes/guess_main.h"
#include "shell/modes/guess_ratings.h"

namespace shell {

void GuessLevelPanel::Awake() {
    if (GuessMain::loadRiddleTable) StartCoroutine(GuessMain::loadRiddleTable());
}

void GuessLevelPanel::OnEnable() {
    Refresh();
}

void GuessLevelPanel::Update() {
    if (engine::Engine::Get().input().TakeKeyDown(engine::Key::Back)) {
        BackToHomeClick();
        return;
    }
    // Refresh stores the new stamp in nowTime, so a change of day redraws the screen once, not on
    // each later frame.
    if (TodayStamp() != nowTime) Refresh();
}

void GuessLevelPanel::Refresh() {
    GuessMain::ReadBestRun();
    nowTime = TodayStamp();
    // Equal stamps mean a run was finished today; the start button and the done mark then swap
    // places.
    const bool finishedToday = GuessMain::TimeDay == nowTime;
    SetActive(starGame, !finishedToday);
    SetActive(doneToday, finishedToday);
    const int right = GuessMain::numberCopy;
    // Zero right answers counts as having no best run, so the rating texts are left unset and
    // hidden with Twopanel.
    if (right == 0) {
        SetActive(Twopanel, false);
        SetActive(Onepanel, true);
        return;
    }
    SetActive(Onepanel, false);
    SetActive(Twopanel, true);
    SetText(timeLong, guess_ratings::Duration("最佳测试时长：", GuessMain::TimedataCopy));
    SetText(ceShi, "最佳测试情况：" + guess_ratings::OutOfTen(right));
    SetText(zongHe, "最佳综合得分：" + guess_ratings::Score(right));
    SetText(shouShu, guess_ratings::Speed(GuessMain::TimedataCopy));
    SetText(zhengqueLv, guess_ratings::Correctness(right));
    SetText(yunShi,
            guess_ratings::EntryFortune(right) + guess_ratings::RunsLeftToday(finishedToday));
}

void GuessLevelPanel::GameStart() {
    StartWordMode(core::PatternNumber::Riddle);
}

void GuessLevelPanel::BackToHomeClick() {
    BackToChooserOrHome();
}

}  // namespace shell
