/*
 * Lays out the title picture, then creates the start-up timer and the two long-lived services.
 * Nothing here switches scenes; JumpToStart does that later.
 */
#include "shell/boot/launch_scene.h"

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "engine/object.h"
#include "shell/base/scene_kit.h"
#include "shell/boot/jump_to_start.h"

namespace shell {

void BuildLaunchScene(engine::Scene& /*scene*/) {
    kit::AddCamera();
    engine::Object* canvas = kit::AddCanvas("LaunchCanvas");
    kit::AddBlock(canvas, "Ground", kit::color::kGround, {}, kit::kFullScreen, false);
    // With the size given, a picture of other dimensions is stretched to 300 × 300 and the layout
    // stays put.
    kit::AddImage(canvas, "Logo", "Shell/logo", {0, 160}, {300, 300});
    kit::AddText(canvas, "Title", "QuimboTovrel", {0, -80}, kit::kTitleSize);
    kit::AddText(canvas, "Subtitle", "烧脑解谜小游戏", {0, -170}, kit::kHeadingSize);

    // The timer has its own object because it goes with this scene, while the services stay.
    engine::Object::Create("JumpToStart")->AddComponent<JumpToStart>();
    // Both services move to the kept scene as they wake.
    core::AudioManager::Create("AudioManager");
    engine::Object::Create("SDK")->AddComponent<core::SDK>();
}

}  // namespace shell
