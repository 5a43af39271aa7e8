/*
 * Builds the play screen in code: a background canvas, then the display canvas holding UIPlay, the
 * game panel and the dialogs. Between them come two optional stage extras, which are found by
 * class name so that the shell needs no header of theirs.
 */
#include "shell/play/play_scene.h"

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "shell/base/scene_kit.h"
#include "shell/play/ui_play.h"
#include "shell/widgets/widget_sprites.h"

namespace shell {

namespace {

// The play-screen object of a stage that lives outside its own scene (see the header).
void AddStageExtra(engine::Object* canvas, const std::string& className, engine::Vec2 pos) {
    // An unregistered class leaves no trace on the canvas, not even an empty holder.
    if (!engine::ComponentFactory::Has(className)) return;
    engine::Object* holder = kit::AddGroup(canvas, className, pos, kit::kSmallButtonSize);
    // The button must exist before the component is added, since the component takes it from its
    // child.
    engine::Button* butt = kit::AddButton(holder, "butt", "★", {}, kit::kSmallButtonSize);
    butt->gameObject()->SetActive(false);
    engine::Component* extra = holder->AddComponent(className);
    if (!extra) return;
    // The click holds a Ref and tests it, so a click after the component is gone does nothing.
    engine::Ref<engine::Component> target = extra;
    butt->onClick.AddListener([target] {
        if (target && target->HasMethod("Fun")) target->CallMethod("Fun");
    });
}

}  // namespace

void BuildPlayScene(engine::Scene& /*scene*/) {
    RegisterWidgetSprites();
    kit::AddCamera();
    engine::Object* ground = kit::AddCanvas("PlayGround", kit::kOrderBackground);
    kit::AddBlock(ground, "Ground", kit::color::kGround, {}, kit::kFullScreen, false);

    engine::Object* canvas = kit::AddCanvas("UIPlay", kit::kOrderHud);
    canvas->AddComponent<UIPlay>();
    GamePanel::Build(canvas);
    AddStageExtra(canvas, "Stage87Main", {-280, -560});
    AddStageExtra(canvas, "Stage125Main", {280, -560});
    SuspendPanel::Build(canvas);
    PassPanel::Build(canvas);
    HintPanel::Build(canvas);
    ResultPanel::Build(canvas);
}

}  // namespace shell
