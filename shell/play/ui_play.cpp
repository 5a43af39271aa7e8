#include "shell/play/ui_play.h"

#include "core/table_manager.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"

namespace shell {

engine::Ref<GamePanel> UIPlay::gamePanel;
engine::Ref<SuspendPanel> UIPlay::suspendPanel;
engine::Ref<PassPanel> UIPlay::passPanel;
engine::Ref<HintPanel> UIPlay::hintPanel;
engine::Ref<ResultPanel> UIPlay::resultPanel;

namespace {

template <class T>
void Register(const engine::Object& root, engine::Ref<T>& slot, const char* what) {
    if (!FindScreen(root, slot)) engine::log::Error("UIPlay: the play scene has no {}", what);
}

}  // namespace

void UIPlay::HideAllPanel() {
    HideIfPresent(suspendPanel.get());
    HideIfPresent(passPanel.get());
    HideIfPresent(hintPanel.get());
    HideIfPresent(resultPanel.get());
}

void UIPlay::BackToDisplay() {
    HideAllPanel();
    if (gamePanel) gamePanel->Show();
}

void UIPlay::RefreshKeyCount() {
    GamePanel* display = gamePanel.get();
    // Between the request to leave the play scene and its removal the display still exists.
    if (!display || !display->gameObject()->scene()->isLoaded()) return;
    display->UpdataKeyNumber();
}

void UIPlay::ResetStatics() {
    gamePanel = nullptr;
    suspendPanel = nullptr;
    passPanel = nullptr;
    hintPanel = nullptr;
    resultPanel = nullptr;
}

void UIPlay::Awake() {
    const engine::Object& root = *gameObject();
    Register(root, gamePanel, "GamePanel");
    Register(root, suspendPanel, "SuspendPanel");
    Register(root, passPanel, "PassPanel");
    Register(root, hintPanel, "HintPanel");
    Register(root, resultPanel, "ResultPanel");
    HideAllPanel();
    if (gamePanel) gamePanel->Show();
    core::TableManager& tables = core::TableManager::Instance();
    StartCoroutine(tables.LoadHintDataAsync(this));
    // The pass dialog's unlock reads the level table; load it here too, so that it never
    // depends on which menu screen led into the play scene.
    StartCoroutine(tables.LoadDataAsync(this));
}

void UIPlay::OnApplicationQuit() {
    ResetStatics();
}

}  // namespace shell
