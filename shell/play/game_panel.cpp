#include "shell/play/game_panel.h"

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "core/table_manager.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "shell/modes/challenge_main.h"
#include "shell/modes/guess_main.h"
#include "shell/play/time_da.h"
#include "shell/play/ui_play.h"

namespace shell {

using core::PatternNumber;

namespace {

void AddScene(const std::string& name) {
    engine::Engine::Get().scenes().LoadScene(name, engine::LoadMode::Additive);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

GamePanel* GamePanel::Build(engine::Object* parent) {
    // The display itself takes no taps: only its bar does, so a stage below stays playable.
    engine::Object* root = kit::AddGroup(parent, "GamePanel");
    auto* panel = root->AddComponent<GamePanel>();

    constexpr float kBarHeight = 150;
    const float barY = kit::kScreenHeight / 2 - kBarHeight / 2;
    engine::Object* bar =
        kit::AddBlock(root, "TopBar", kit::color::kBar, {0, barY}, {kit::kScreenWidth, kBarHeight})
            ->gameObject();
    panel->PauseMenuButton =
        kit::AddButton(bar, "PauseMenuButton", "暂停", {-275, 0}, kit::kSmallButtonSize);
    panel->levelNumberTextTop = kit::AddText(bar, "LevelNumberTextTop", "", {0, 22},
                                             kit::kHeadingSize, kit::color::kLight, {360, 60});
    panel->levelNumberTextBottom = kit::AddText(bar, "LevelNumberTextBottom", "", {0, -36},
                                                kit::kSmallSize, kit::color::kLight, {360, 44});
    panel->keyNumberText = kit::AddText(bar, "KeyNumberText", "", {150, 0}, kit::kBodySize,
                                        kit::color::kLight, {130, 60});
    kit::AddImage(bar, "KeyIcon", "Shell/key", {95, 0}, {44, 44})->raycastTarget = false;
    panel->PauseHintButton =
        kit::AddButton(bar, "PauseHintButton", "提示", {275, 0}, kit::kSmallButtonSize);

    TimeDa* clock = TimeDa::Build(root, {0, barY - kBarHeight / 2 - 45});
    panel->timeDa = clock->gameObject();
    return panel;
}

void GamePanel::Awake() {
    if (PauseMenuButton) PauseMenuButton->onClick.AddListener(this, &GamePanel::onClickPauseGame);
    if (PauseHintButton) PauseHintButton->onClick.AddListener(this, &GamePanel::onClickHint);
    if (timeDa) timeDa->SetActive(false);
    ChallengeMain::Timedata = 0;

    core::UserData& user = core::UserData::Instance();
    switch (user.patternNumber) {
        case PatternNumber::Puzzle:
            engine::log::Info("GamePlay: stage {}", user.levelIndex);
            AddScene(StageScene(user.levelIndex, path));
            core::SDK::ShowBannerAD("BOTTOM");
            break;
        case PatternNumber::Challenge:
            AddScene(StageScene(user.levelIndex, path));
            if (timeDa) timeDa->SetActive(true);
            core::SDK::ShowBannerAD("BOTTOM");
            break;
        case PatternNumber::Riddle:
            AddScene(kGuessScene);
            if (timeDa) timeDa->SetActive(true);
            core::SDK::ShowBannerAD("BOTTOM");
            break;
        case PatternNumber::Idiom:
            AddScene(kIdionScene);
            core::SDK::ShowBannerAD("BOTTOM");
            break;
        case PatternNumber::Menu:
        case PatternNumber::DrawLine:
            break;
    }
}

void GamePanel::Show() {
    Panel::Show();
    core::UserData& user = core::UserData::Instance();
    PatternNumber mode = user.patternNumber;
    if (mode == PatternNumber::Puzzle || mode == PatternNumber::Challenge) {
        // The table may still be loading on the first entry; its row then stays unknown.
        core::Table<core::LevelRow>* table = core::TableManager::Instance().LevelTable();
        levelCount = table ? table->RowCount() : 0;
        levelRow = table && table->IsLoaded() ? table->GetRow(user.levelIndex) : nullptr;
    }
    const std::string keys = "×" + std::to_string(user.keyNumber);
    auto level = [](int n) { return "第" + std::to_string(n) + "关"; };
    switch (mode) {
        case PatternNumber::Puzzle:
            SetText(levelNumberTextTop, level(user.levelIndex));
            SetText(levelNumberTextBottom, std::to_string(user.levelIndex) + "/147");
            SetText(keyNumberText, keys);
            break;
        case PatternNumber::Challenge:
            SetText(levelNumberTextTop, level(ChallengeMain::Level));
            SetText(levelNumberTextBottom, std::to_string(ChallengeMain::Level) + "/30");
            SetText(keyNumberText, keys);
            break;
        case PatternNumber::Riddle:
            SetText(levelNumberTextTop, level(GuessMain::Level));
            SetText(levelNumberTextBottom, std::to_string(GuessMain::Level) + "/10");
            SetText(keyNumberText, keys);
            break;
        case PatternNumber::Idiom:
            SetText(levelNumberTextTop, level(user.idionLevel));
            SetText(levelNumberTextBottom, "欢乐猜成语");
            SetText(keyNumberText, keys);
            break;
        case PatternNumber::Menu:
        case PatternNumber::DrawLine:
            break;
    }
}

void GamePanel::UpdataKeyNumber() {
    SetText(keyNumberText, "×" + std::to_string(core::UserData::Instance().keyNumber));
}

void GamePanel::onClickPauseGame() {
    engine::GetTime().timeScale = 0;
    core::AudioManager::PlaySound("click");
    UIPlay::HideAllPanel();
    if (UIPlay::suspendPanel) UIPlay::suspendPanel->Show();
    core::SDK::ShowInteractionAD(2, "插屏_结算");
}

void GamePanel::onClickHint() {
    core::AudioManager::PlaySound("click");
    if (core::UserData::Instance().patternNumber == PatternNumber::Riddle) return;
    engine::GetTime().timeScale = 0;
    if (UIPlay::hintPanel) UIPlay::hintPanel->Show();
}

}  // namespace shell
