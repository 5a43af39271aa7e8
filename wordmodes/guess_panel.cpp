/*
 * Fills the result page from the stored best run and starts the quiz over on request. Awake stops
 * the clock, and GameStart sets it going again with the counters cleared.
 */
#include "wordmodes/guess_panel.h"

#include "core/sdk.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "shell/base/screen_fields.h"
#include "shell/modes/guess_main.h"
#include "shell/modes/guess_ratings.h"

namespace wordmodes {

using shell::GuessMain;
using shell::SetText;
namespace ratings = shell::guess_ratings;

void GuessPanel::Awake() {
    GuessMain::timeLock = false;
    core::SDK::ShowInteractionAD(2, "插屏_结算");
}

void GuessPanel::Start() {
    GuessMain::ReadBestRun();
    const int right = GuessMain::numberCopy;
    // The Copy values belong to the best run; number and Timedata are the live counters that
    // GameStart clears.
    SetText(timeLong, ratings::Duration("今日测试时长：", GuessMain::TimedataCopy));
    SetText(ceShi, "今日测试情况：" + ratings::OutOfTen(right));
    SetText(zongHe, "综合得分：" + ratings::Score(right));
    SetText(shouShu, ratings::Speed(GuessMain::TimedataCopy));
    SetText(zhengqueLv, ratings::Correctness(right));
    SetText(yunShi, ratings::ResultFortune(right));
}

void GuessPanel::GameStart() {
    GuessMain::timeLock = true;
    // Questions count from 1, so a restart begins there and not at 0.
    GuessMain::Level = 1;
    GuessMain::number = 0;
    GuessMain::Timedata = 0;
    gameObject()->SetActive(false);
    if (gamePlay) gamePlay->SetActive(true);
}

}  // namespace wordmodes
