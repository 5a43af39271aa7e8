/*
 * Builds a simple notice screen for the line-drawing scene and registers it where that name is
 * still free. The button and the Back key both end in BackToMenu, which plays the click and then
 * loads the menu alone.
 */
#include "shell/boot/draw_line_stand_in.h"

#include "core/audio_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "shell/base/scene_kit.h"
#include "shell/base/scene_loads.h"
#include "shell/base/scene_names.h"

namespace shell {

namespace {

// The stand-in screen's way home.
class DrawLineStandIn : public engine::Component {
public:
    void Update() override {
        if (engine::Engine::Get().input().backPressed()) BackToMenu();
    }
    void BackToMenu() {
        core::AudioManager::PlaySound("click");
        GoToMenu();
    }
};

}  // namespace

void BuildDrawLineStandIn(engine::Scene& /*scene*/) {
    kit::AddCamera();
    engine::Object* canvas = kit::AddCanvas("DrawLineCanvas", kit::kOrderHud);
    kit::AddBlock(canvas, "Ground", kit::color::kGround, {}, kit::kFullScreen, false);
    // The component sits on the canvas, so it is updated with the screen and can serve as the
    // button's listener below.
    auto* screen = canvas->AddComponent<DrawLineStandIn>();
    kit::AddText(canvas, "Title", "画线游戏", {0, 320}, kit::kTitleSize);
    kit::AddText(canvas, "Note", "即将推出，敬请期待", {0, 180}, kit::kHeadingSize);
    kit::AddButton(canvas, "BackButton", "返回", {0, -200}, {360, 130})
        ->onClick.AddListener(screen, &DrawLineStandIn::BackToMenu);
}

void EnsureDrawLineScene() {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    // The check sees only earlier registrations, so a scene that should win must be registered
    // before this runs.
    if (!scenes.IsRegistered(kDrawLineScene)) scenes.Register(kDrawLineScene, BuildDrawLineStandIn);
}

}  // namespace shell
