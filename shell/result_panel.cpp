#include "shell/result_panel.h"

#include "core/audio_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/scene_kit.h"
#include "shell/scene_names.h"

namespace shell {

ResultPanel* ResultPanel::Build(engine::Object* parent) {
    engine::Object* root = kit::AddGroup(parent, "ResultPanel");
    root->SetActive(false);
    auto* panel = root->AddComponent<ResultPanel>();
    kit::AddBlock(root, "Ground", kit::color::kGround);
    kit::AddText(root, "Title", "挑战完成", {0, 420}, kit::kTitleSize);
    panel->timer = kit::AddText(root, "timer", "", {0, 240}, kit::kHeadingSize);
    panel->rongTime = kit::AddText(root, "rongTime", "", {0, 160}, kit::kHeadingSize);
    panel->zuijiaTime = kit::AddText(root, "zuijiaTime", "", {0, 80}, kit::kHeadingSize);
    panel->Nextbtn = kit::AddButton(root, "Nextbtn", "再来一次", {0, -140});
    panel->ReturnMenubtn = kit::AddButton(root, "ReturnMenubtn", "返回菜单", {0, -280});
    return panel;
}

void ResultPanel::Awake() {
    if (ReturnMenubtn) ReturnMenubtn->onClick.AddListener(this, &ResultPanel::OnClickReturnMenubtn);
}

void ResultPanel::OnClickReturnMenubtn() {
    core::AudioManager::PlayMusic("bgm", true);
    engine::Engine::Get().scenes().LoadScene(kMenuScene);
}

}  // namespace shell
