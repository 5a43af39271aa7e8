#include "shell/menu/menu_screens.h"

#include "engine/object.h"
#include "shell/base/scene_kit.h"
#include "shell/menu/canvas_ui.h"
#include "shell/menu/menu_layout.h"

namespace shell {

void BuildMenuScene(engine::Scene& /*scene*/) {
    menu_layout::RegisterMenuSprites();
    kit::AddCamera();
    engine::Object* ground = kit::AddCanvas("MenuGround", kit::kOrderBackground);
    kit::AddBlock(ground, "Ground", kit::color::kGround, {}, kit::kFullScreen, false);

    engine::Object* canvas = kit::AddCanvas("CanvasUI", kit::kOrderHud);
    canvas->AddComponent<CanvasUI>();
    // Drawing order: the entry screens and the stage list open over the chooser or home.
    menu_layout::BuildHomeScreen(canvas);
    menu_layout::BuildChooseScreen(canvas);
    menu_layout::BuildLevelScreen(canvas);
    menu_layout::BuildEntryScreens(canvas);
}

}  // namespace shell
