/*
 * Builds and runs the dialog that follows a pass. Show stops time, writes the text for the current
 * mode and, in the puzzle and idiom modes, records and saves the pass at once; Next and Return
 * then start time again. Next counts on that order, since it compares the stage number stored by
 * Show with the last stage. The progress itself lives in UserData, ChallengeMain and GuessMain,
 * shared with the rest of play, and patternNumber picks the branch in Show and in both of those
 * handlers.
 */
#include "shell/pass_panel.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/level_row.h"
#include "core/saturating.h"
#include "core/sdk.h"
#include "core/table_manager.h"
#include "core/user_data.h"
#include "core/user_pref_key.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/challenge_main.h"
#include "shell/guess_main.h"
#include "shell/scene_kit.h"
#include "shell/ui_play.h"

namespace shell {

using core::PatternNumber;

namespace {

constexpr int kLastUnlockFrom = kStageCount - 1;  // passing 146 still unlocks 147

engine::SceneManager& Scenes() {
    return engine::Engine::Get().scenes();
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    // An unset field is skipped, so a panel without one of its texts still works.
    if (text) text->text = std::move(value);
}

// After a step of the run: hide the dialogs and show the refreshed display.
void BackToPlay() {
    // Callers move the progress on first, because the display's Show reads it to write its texts.
    UIPlay::HideAllPanel();
    if (UIPlay::gamePanel) UIPlay::gamePanel->Show();
    core::SDK::ShowBannerAD("BOTTOM");
}

void ReturnToMenu() {
    core::AudioManager::PlayMusic("bgm", true);
    Scenes().LoadScene(kMenuScene);
}

}  // namespace

PassPanel* PassPanel::Build(engine::Object* parent) {
    engine::Object* root = kit::AddGroup(parent, "PassPanel");
    root->SetActive(false);
    auto* panel = root->AddComponent<PassPanel>();
    kit::AddBlock(root, "Dim", kit::color::kDim);
    engine::Object* box =
        kit::AddImage(root, "Dialog", "UI/panel", {0, 0}, {600, 760})->gameObject();
    kit::AddText(box, "Title", "恭喜过关", {0, 280}, kit::kTitleSize);
    panel->StyleText = kit::AddText(box, "StyleText", "", {0, 150}, kit::kHeadingSize,
                                    kit::color::kInk, {520, 140});
    panel->LevelNumber = kit::AddText(box, "LevelNumber", "", {0, 60}, kit::kBodySize);
    panel->Nextbtn = kit::AddButton(box, "Nextbtn", "下一关", {0, -60});
    panel->ReturnMenubtn = kit::AddButton(box, "ReturnMenubtn", "返回菜单", {0, -190});
    engine::Button* good = kit::AddButton(box, "Goodbtn", "好评", {0, -310},
                                          kit::kSmallButtonSize + engine::Vec2{40, 0});
    // This button has no field in the panel, so its click is wired here; the other two are kept in
    // fields and wired in Awake.
    good->onClick.AddListener(panel, &PassPanel::OnClickGoodbtn);
    return panel;
}

void PassPanel::Awake() {
    if (ReturnMenubtn) ReturnMenubtn->onClick.AddListener(this, &PassPanel::OnClickReturnMenubtn);
    if (Nextbtn) Nextbtn->onClick.AddListener(this, &PassPanel::OnClickNextbtn);
    core::SDK::ShowBannerAD("BOTTOM");
}

int PassPanel::UnlockedAfterPass(int maxLevel, int rowId) {
    // With maxLevel 10, a pass of row 10 gives 11, while row 4 or the unknown row 0 leaves 10. The
    // upper test stops the count at 147, and the last line lifts a stored 0 to 1.
    if (rowId != 0 && rowId >= maxLevel && maxLevel <= kLastUnlockFrom) maxLevel += 1;
    return std::max(maxLevel, 1);
}

void PassPanel::Show() {
    // Both buttons that leave the dialog have to set this back to 1, or the game would stay
    // frozen.
    engine::GetTime().timeScale = 0;
    PopIn(gameObject());
    core::UserData& user = core::UserData::Instance();
    switch (user.patternNumber) {
        case PatternNumber::Puzzle:
            ShowPuzzle();
            break;
        case PatternNumber::Challenge:
            SetText(StyleText, "\n第" + std::to_string(ChallengeMain::Level) + "关");
            SetText(LevelNumber, "");
            // The bought hints belong to the stage just passed. With the count at 0, the hint
            // dialog treats hints 1 to 3 of the next stage as not bought.
            user.HintQM = 0;
            core::SDK::ShowInteractionAD(2, "插屏_结算");
            break;
        case PatternNumber::Riddle:
            SetText(StyleText, "\n(" + std::to_string(GuessMain::Level) + "/10)");
            SetText(LevelNumber, "");
            break;
        case PatternNumber::Idiom:
            user.idionLevel = core::SaturatingAdd(user.idionLevel, 1);
            user.SaveData();
            user.HintCY = 0;
            SetText(StyleText, "(" + std::to_string(user.idionLevel) +
                                   "/???"
                                   ")");
            SetText(LevelNumber, "");
            core::SDK::ShowInteractionAD(2, "插屏_结算");
            break;
        case PatternNumber::Menu:
        case PatternNumber::DrawLine:
            break;
    }
}

void PassPanel::ShowPuzzle() {
    core::UserData& user = core::UserData::Instance();
    SetText(StyleText, "\n第" + std::to_string(user.levelIndex) + "关");
    core::Table<core::LevelRow>* table = core::TableManager::Instance().LevelTable();
    levelCount = table ? table->RowCount() : 0;
    // While the table is still loading the row stays null, and the unlock rule below then gets id
    // 0.
    levelRow = table && table->IsLoaded() ? table->GetRow(user.levelIndex) : nullptr;
    if (!levelRow)
        engine::log::Warn("pass of stage {}: the level table has no row for it; nothing unlocks",
                          user.levelIndex);
    user.maxLevel = UnlockedAfterPass(user.maxLevel, levelRow ? levelRow->Id : 0);
    // Runs even when nothing was unlocked, because it also stores the levelIndex that
    // OnClickNextbtn reads back.
    user.SaveData();
    SetText(LevelNumber, "");
    core::SDK::ShowInteractionAD(2, "插屏_结算");
}

void PassPanel::OnClickNextbtn() {
    engine::GetTime().timeScale = 1;
    core::AudioManager::PlaySound("click");
    // The banner is closed and preloaded before the switch, so the branches that go on playing can
    // show it again after this.
    core::SDK::CloseBannerAD();
    core::SDK::PreloadedBannerAD();
    core::UserData& user = core::UserData::Instance();
    switch (user.patternNumber) {
        case PatternNumber::Puzzle: {
            // The scene's name is derived from levelIndex, so it must be unloaded before the index
            // rises: after stage 12, scene 12 goes, the index becomes 13 and scene 13 is added.
            Scenes().UnloadScene(StageScene(user.levelIndex, path));
            // Show has just saved it: the stored number is the passed stage.
            int stored = engine::Engine::Get().prefs().GetInt(
                core::UserPrefKey::Get(core::UserPrefKey::Levelindex), 0);
            // A stored 147 has no successor and leads to the menu. A missing number reads as 0 and
            // so counts as having one.
            if (stored < kStageCount) {
                user.levelIndex += 1;
                user.SaveData();
                Scenes().LoadScene(StageScene(user.levelIndex, path), engine::LoadMode::Additive);
                BackToPlay();
            } else {
                ReturnToMenu();
            }
            break;
        }
        case PatternNumber::Challenge:
            // The drawn stage depends on Level, so the old scene has to be named before Level
            // rises.
            Scenes().UnloadScene(StageScene(ChallengeMain::CurrentStage(), path));
            if (ChallengeMain::Level < ChallengeMain::kRunLength) {
                ChallengeMain::Level += 1;
                // The display's Show looks up its table row by levelIndex, so the index has to
                // follow the stage drawn for the new step.
                user.levelIndex = ChallengeMain::CurrentStage();
                user.SaveData();
                Scenes().LoadScene(StageScene(user.levelIndex, path), engine::LoadMode::Additive);
                BackToPlay();
            } else {
                // The run ends inside the play scene: the result screen takes the place of the
                // dialogs and no menu is loaded.
                UIPlay::HideAllPanel();
                if (UIPlay::resultPanel) UIPlay::resultPanel->Show();
            }
            break;
        case PatternNumber::Riddle:
            // No scene changes here in the riddle mode; only the banner closed above comes back.
            core::SDK::ShowBannerAD("BOTTOM");
            break;
        case PatternNumber::Idiom:
            // The idiom scene has one fixed name, so the next board comes from unloading it and
            // adding it again. Show has already raised idionLevel, so it is not touched here.
            Scenes().UnloadScene(kIdionScene);
            Scenes().LoadScene(kIdionScene, engine::LoadMode::Additive);
            BackToPlay();
            break;
        case PatternNumber::Menu:
        case PatternNumber::DrawLine:
            break;
    }
}

void PassPanel::OnClickReturnMenubtn() {
    core::UserData& user = core::UserData::Instance();
    // Both modes play numbered stage scenes but take the number from different places: the puzzle
    // from levelIndex, the challenge from the stage drawn for its step.
    if (user.patternNumber == PatternNumber::Puzzle)
        Scenes().UnloadScene(StageScene(user.levelIndex, path));
    else if (user.patternNumber == PatternNumber::Challenge)
        Scenes().UnloadScene(StageScene(ChallengeMain::CurrentStage(), path));
    engine::GetTime().timeScale = 1;
    core::AudioManager::PlaySound("click");
    ReturnToMenu();
    core::SDK::CloseBannerAD();
    core::SDK::PreloadedBannerAD();
}

void PassPanel::OnClickGoodbtn() {
    core::AudioManager::PlaySound("click");
    engine::log::Error("点击好评按钮");
}

}  // namespace shell
