#include "drawline/game.h"
#include "drawline/scene/layout.h"
#include "drawline/ui_draw.h"
#include "engine/object.h"
#include "shell/base/scene_catalog.h"
#include "shell/base/scene_kit.h"
#include "shell/base/scene_names.h"

namespace drawline {

namespace {

// The UI root's canvas: above the drawing, which lies in the world between the ground and it.
constexpr int kOrderScreens = kit::kOrderHud;

// Roots wake in this order: the progress record is read before any screen refreshes, and the
// drawing exists before the root hides the play screen (which disarms it).
void BuildDrawLineScene(engine::Scene& /*scene*/) {
    kit::AddCamera();
    engine::Object* ground = kit::AddCanvas("GroundCanvas", kit::kOrderBackground);
    kit::AddBlock(ground, "Ground", {0.99f, 0.97f, 0.92f}, {}, kit::kFullScreen, false);
    engine::Object::Create("Game")->AddComponent<Game>();
    layout::AddSceneAudio();
    layout::AddDrawing();

    engine::Object* ui = kit::AddCanvas("UIDraw", kOrderScreens);
    ui->AddComponent<UIDraw>();
    layout::BuildMenuScreens(ui);
    layout::BuildLevelPages(ui);
    layout::BuildPlayScreens(ui);
    layout::BuildOverlays(ui);
}

const bool kRegistered = (shell::RegisterScene(shell::kDrawLineScene, BuildDrawLineScene), true);

}  // namespace

}  // namespace drawline
