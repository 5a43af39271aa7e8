/*
 * Lays out the challenge result screen and, at each Show, settles the finished run against the
 * stored best before filling in the texts. The run's time and wrong tries come from
 * ChallengeMain's static fields, while the record lives in the prefs. The retry handler draws new
 * numbers and starts a run first, then replaces the play scene.
 */
#include "shell/result_panel.h"

#include <string>

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/scene_kit.h"
#include "shell/scene_names.h"
#include "shell/time_text.h"

namespace shell {

namespace {

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

ResultPanel* ResultPanel::Build(engine::Object* parent) {
    engine::Object* root = kit::AddGroup(parent, "ResultPanel");
    // Awake skips buttons whose fields are still null, so it must not run before the lines below
    // have set them; the root is made inactive before the component is added.
    root->SetActive(false);
    auto* panel = root->AddComponent<ResultPanel>();
    kit::AddBlock(root, "Ground", kit::color::kGround);
    kit::AddText(root, "Title", "挑战完成", {0, 420}, kit::kTitleSize);
    engine::Object* card =
        kit::AddImage(root, "Card", "UI/panel", {0, 160}, {600, 340})->gameObject();
    panel->timer =
        kit::AddText(card, "timer", "", {0, 95}, kit::kHeadingSize, kit::color::kInk, {540, 64});
    panel->rongTime =
        kit::AddText(card, "rongTime", "", {0, 0}, kit::kHeadingSize, kit::color::kInk, {540, 64});
    panel->zuijiaTime = kit::AddText(card, "zuijiaTime", "", {0, -95}, kit::kHeadingSize,
                                     kit::color::kInk, {540, 64});
    panel->Nextbtn = kit::AddButton(root, "Nextbtn", "再来一次", {0, -170});
    panel->ReturnMenubtn = kit::AddButton(root, "ReturnMenubtn", "返回菜单", {0, -310});
    return panel;
}

void ResultPanel::Awake() {
    if (ReturnMenubtn) ReturnMenubtn->onClick.AddListener(this, &ResultPanel::OnClickReturnMenubtn);
    if (Nextbtn) Nextbtn->onClick.AddListener(this, &ResultPanel::OnClickTryagainbtn);
}

void ResultPanel::Show() {
    Panel::Show();
    core::SDK::ShowInteractionAD(2, "插屏_结算");
    // Settled before the texts are set, so the best time already counts this run: after a new
    // record both time lines show the same value.
    int best = SettleRecord(ChallengeMain::Timedata, ChallengeMain::Rongtime);
    SetText(zuijiaTime, "最佳时间：" + TimeText(best));
    SetText(timer, "过关时间：" + TimeText(ChallengeMain::Timedata));
    SetText(rongTime, "错误次数：" + std::to_string(ChallengeMain::Rongtime));
}

int ResultPanel::SettleRecord(int seconds, int wrongTries) {
    engine::Prefs& prefs = engine::Engine::Get().prefs();
    if (prefs.HasKey(kBestTimeKey)) {
        int best = prefs.GetInt(kBestTimeKey);
        // With 95 stored, a run of 120 returns 95 and writes nothing; a run of 80, or of 95 again,
        // falls through and is stored.
        if (best < seconds) return best;
    }
    prefs.SetInt(kBestTimeKey, seconds);
    // This is the wrong count of the run that holds the best time, not the lowest count ever, so
    // the two keys are written as a pair.
    prefs.SetInt(kBestWrongKey, wrongTries);
    prefs.RequestSave();
    return seconds;
}

void ResultPanel::OnClickReturnMenubtn() {
    core::AudioManager::PlayMusic("bgm", true);
    engine::Engine::Get().scenes().LoadScene(kMenuScene);
}

void ResultPanel::OnClickTryagainbtn() {
    // Draw and hand-over come before the unload below, because the numbers are members of this
    // panel, which itself belongs to the play scene.
    numbers = ChallengeMain::Pool(ChallengeMain::kRetryPoolTop);
    ChallengeMain::DrawFrom(numbers, nums);
    ChallengeMain::StartRun(nums);
    // A fresh play scene starts the new run at step 1.
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    scenes.UnloadScene(kPlayScene);
    scenes.LoadScene(kPlayScene);
}

}  // namespace shell
