/*
 * Fills the gaps in the scene catalog, so that loading any stage number from 1 to kStageCount
 * finds a registered scene. The scene is built when it is loaded, and its skip button goes through
 * the same PassReport as a real stage.
 */
#include "shell/play/stage_stand_in.h"

#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "shell/base/scene_catalog.h"
#include "shell/base/scene_kit.h"
#include "shell/base/scene_names.h"
#include "shell/play/pass_report.h"

namespace shell {

namespace {

void BuildStandIn(int stage) {
    engine::log::Warn("stage {} is not built yet: showing its stand-in screen", stage);
    engine::Object* canvas = kit::AddCanvas("StandInCanvas", kit::kOrderStageUI);
    auto* standIn = canvas->AddComponent<StageStandIn>();
    standIn->stage = stage;
    kit::AddBlock(canvas, "StandInGround", kit::color::kGround);
    kit::AddText(canvas, "StandInTitle", "关卡" + std::to_string(stage), {0, 260}, kit::kTitleSize);
    kit::AddText(canvas, "StandInNote", "这一关还没有做好，\n暂时无法游玩，敬请期待。", {0, 100},
                 kit::kHeadingSize, kit::color::kInk, {620, 140});
    kit::AddButton(canvas, "StandInSkip", "跳过本关", {0, -200})
        ->onClick.AddListener(standIn, &StageStandIn::Skip);
}

}  // namespace

void StageStandIn::Skip() {
    // A further click while the scene is being removed ends here, before the log could claim a
    // second skip.
    if (!IsStageLive(*this)) return;
    engine::log::Info("stage {} skipped: it is not built yet", stage);
    PassReport(*this);
}

void RegisterStageStandIns(engine::SceneManager& scenes) {
    for (int stage = 1; stage <= kStageCount; ++stage) {
        std::string name = StageScene(stage);
        if (IsSceneInCatalog(name)) continue;
        // The number is captured by value because the builder runs after this loop has moved on;
        // each scene keeps its own stage.
        scenes.Register(name, [stage](engine::Scene&) { BuildStandIn(stage); });
    }
}

}  // namespace shell
