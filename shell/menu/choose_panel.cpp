#include "shell/menu/choose_panel.h"

#include <string>

#include "core/audio_manager.h"
#include "core/pattern_number.h"
#include "core/sdk.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "shell/base/day_stamp.h"
#include "shell/base/scene_names.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/draw_line_stand_in.h"
#include "shell/menu/menu_screens.h"
#include "shell/widgets/sound_switches.h"

namespace shell {

using core::AudioManager;
using core::PatternNumber;

namespace {

// A mode button: the mode, its music from silence, then its entry screen alone.
void EnterMode(PatternNumber mode, Panel* entry) {
    core::UserData::Instance().patternNumber = mode;
    AudioManager::PlaySound("click");
    AudioManager::StopMusic();
    std::string_view music = core::MusicOf(mode);
    if (!music.empty()) AudioManager::PlayMusic(music, true);
    CanvasUI::HideAllPanel();
    if (entry) entry->Show();
}

// The chooser's pop-ins run in scaled time, so they first let time run.
void PopInScaled(engine::Object* popup) {
    engine::Engine::Get().time().timeScale = 1;
    AudioManager::PlaySound("click");
    PopIn(popup, /*unscaledTime=*/false);
}

}  // namespace

ChoosePanel::ChoosePanel() {
    RegisterMethod("onClickSignOpen", &ChoosePanel::onClickSignOpen);
}

void ChoosePanel::Start() {
    ShowStoredMuteKeys(musictoggle.get(), musicCheckOpen.get(), soundtoggle.get(),
                       soundCheckOpen.get());
    if (engine::Object* root = engine::Find("CanvasUI"))
        if (auto* canvasUI = root->GetComponent<CanvasUI>())
            canvasUI->piaodong(air.get(), earth.get());
    if (core::UserData::Instance().timeSign != TodayStamp())
        Invoke("onClickSignOpen", kSignOpenDelay);
}

void ChoosePanel::Update() {
    if (engine::Engine::Get().input().backPressed()) core::SDK::QuiteGame();
}

void ChoosePanel::onClickGameStartTovrel() {
    EnterMode(PatternNumber::Puzzle, CanvasUI::levelPanel.get());
}

void ChoosePanel::onClickGameStartChallenge() {
    EnterMode(PatternNumber::Challenge, CanvasUI::challengeLevelPanel.get());
}

void ChoosePanel::onClickGameStartGuess() {
    EnterMode(PatternNumber::Riddle, CanvasUI::guessLevelPanel.get());
}

void ChoosePanel::onClickGameStartIdion() {
    EnterMode(PatternNumber::Idiom, CanvasUI::gameIdionLevelPanel.get());
}

void ChoosePanel::onClickGameStartDrawLine() {
    EnterMode(PatternNumber::DrawLine, nullptr);
    EnsureDrawLineScene();
    engine::Engine::Get().scenes().LoadScene(kDrawLineScene);
}

void ChoosePanel::ToggleMusic_Changed(bool b) {
    isOn_music = b;
    MusicToggleChanged(b, musicCheckOpen.get(),
                       core::MusicOf(core::UserData::Instance().patternNumber));
}

void ChoosePanel::ToggleSound_Changed(bool b) {
    isOn_sound = b;
    SoundToggleChanged(b, soundCheckOpen.get());
}

void ChoosePanel::onClickSetOpen() {
    PopInScaled(setPanel.get());
}

void ChoosePanel::onClickSetclose() {
    AudioManager::PlaySound("click");
    if (engine::Object* popup = setPanel.get()) popup->SetActive(false);
}

void ChoosePanel::onClickSignOpen() {
    PopInScaled(signPanel.get());
}

void ChoosePanel::onClickSignClose() {
    AudioManager::PlaySound("click");
    if (engine::Object* popup = signPanel.get()) popup->SetActive(false);
}

}  // namespace shell
