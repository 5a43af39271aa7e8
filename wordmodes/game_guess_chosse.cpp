/*
 * Runs the question screen as a display refreshed on every Update plus a chain of delayed steps.
 * The question comes from the rows GuessTool drew, picked by the shared GuessMain::Level. A tap
 * closes Lock, and the steps scheduled by name lead to TiaoZhuang, which opens it again and either
 * moves the level on or ends the run. The draw number remembered with the shown question tells
 * when those pending steps belong to an old run.
 */
#include "wordmodes/game_guess_chosse.h"

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "core/table_manager.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "shell/base/day_stamp.h"
#include "shell/base/screen_fields.h"
#include "shell/modes/guess_main.h"
#include "shell/modes/play_modes.h"
#include "wordmodes/guess_tool.h"

namespace wordmodes {

using shell::GuessMain;
using shell::SetText;

namespace {

void ShowMarkAt(const engine::Ref<engine::Object>& mark, const engine::Text& text) {
    if (!mark) return;
    mark->transform().SetPosition(text.transform().position());
    mark->SetActive(true);
}

}  // namespace

GameGuessChosse::GameGuessChosse() {
    // Invoke looks steps up by these names, so they must match the strings passed to it below.
    RegisterMethod("Succed", &GameGuessChosse::Succed);
    RegisterMethod("Rong11", &GameGuessChosse::Rong11);
    RegisterMethod("Rong", &GameGuessChosse::Rong);
}

void GameGuessChosse::Start() {
    core::SDK::ShowBannerAD("BOTTOM");
    if (engine::Object* canvas = engine::Find("Canvas"))
        guessTool = canvas->GetComponent<GuessTool>();
}

void GameGuessChosse::Update() {
    // The old run must go first: ShowQuestion stores the new draw number, after which RunRestarted
    // could no longer see the change and old steps would count in the new run.
    if (RunRestarted()) DropOldRun();
    ShowQuestion();
}

bool GameGuessChosse::RunRestarted() const {
    return shownDraw_ != 0 && guessTool && (GuessMain::Lock || guessTool->draws != shownDraw_);
}

bool GameGuessChosse::ShowQuestion() {
    // Nothing to show until the run is drawn, nor while a new draw is due.
    if (!guessTool || !guessTool->Locck || GuessMain::Lock ||
        !core::TableManager::Instance().IsGuessLoaded())
        return false;
    const int level = GuessMain::Level;
    if (level < 1 || level > static_cast<int>(guessTool->LevelMessages.size())) return false;
    // Levels count from 1 and the array from 0, so level 1 reads index 0 and level 10 reads index
    // 9.
    const GuessRow* row = guessTool->LevelMessages[static_cast<size_t>(level - 1)];
    if (!row) return false;
    Level = level;
    shownDraw_ = guessTool->draws;
    SetText(topicText, std::to_string(level) + "、" + row->Timu);
    answer = row->Answer;
    SetText(text1, row->ChosseOne);
    SetText(text2, row->ChosseTwo);
    SetText(text3, row->ChosseThree);
    return true;
}

void GameGuessChosse::EnterAnswer(engine::Text* text) {
    if (!Lock || !text) return;
    // A tap before the question's texts are up has nothing to be judged against.
    if (Level != GuessMain::Level || answer.empty()) return;
    // Stays closed until TiaoZhuang or DropOldRun, so a second tap during the delay can't be
    // judged or counted.
    Lock = false;
    if (text->text == answer) {
        ShowMarkAt(yes, *text);
        Invoke("Succed", kRightDelay);
    } else {
        ShowMarkAt(no, *text);
        // A wrong answer takes two steps of 0.5 s, reveal and then move on, which adds up to the 1
        // s of a right one.
        Invoke("Rong11", kRevealDelay);
    }
}

void GameGuessChosse::Succed() {
    GuessMain::number += 1;
    if (yes) yes->SetActive(false);
    TiaoZhuang();
}

void GameGuessChosse::Rong11() {
    // The right choice is found by its text, as in EnterAnswer. The wrong mark stays on the tapped
    // choice meanwhile, so both are visible until TiaoZhuang.
    for (const engine::Ref<engine::Text>& choice : {text1, text2, text3}) {
        if (choice && choice->text == answer) {
            ShowMarkAt(yes, *choice);
            break;
        }
    }
    Invoke("Rong", kWrongDelay);
}

void GameGuessChosse::Rong() {
    TiaoZhuang();
}

void GameGuessChosse::TiaoZhuang() {
    core::SDK::ShowBannerAD("BOTTOM");
    Lock = true;
    HideMarks();
    if (GuessMain::Level < GuessMain::kQuestions) {
        GuessMain::Level += 1;
        // Up at once, so that a tap in the very next frame meets the new question.
        ShowQuestion();
        return;
    }
    GuessMain::RecordFinishedRun(shell::TodayStamp());
    // Asks GuessTool for a fresh draw and keeps ShowQuestion from writing the finished run's last
    // question again.
    GuessMain::Lock = true;
    OnclickReturnMenubtn();
}

void GameGuessChosse::OnclickReturnMenubtn() {
    core::AudioManager::PlaySound("click");
    shell::LeaveForMenu();
}

void GameGuessChosse::HideMarks() {
    if (yes) yes->SetActive(false);
    if (no) no->SetActive(false);
}

void GameGuessChosse::DropOldRun() {
    // Cancels the pending steps, which would otherwise change the score or level of the new run.
    // The empty answer then makes EnterAnswer turn taps away until a question is shown.
    CancelInvoke();
    HideMarks();
    Lock = true;
    Level = 0;
    answer.clear();
    shownDraw_ = 0;
}

}  // namespace wordmodes
