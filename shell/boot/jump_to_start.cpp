/*
 * Update adds up frame times until tweenTime, then Invoke finds Jump by its registered name.
 */
#include "shell/boot/jump_to_start.h"

#include "core/user_data.h"
#include "engine/engine.h"
#include "shell/base/scene_loads.h"

namespace shell {

JumpToStart::JumpToStart() {
    RegisterMethod("Jump", &JumpToStart::Jump);
}

void JumpToStart::Start() {
    core::UserData::Instance().LoadData();
}

void JumpToStart::Update() {
    // Once the limit is reached Update returns here, so Jump is scheduled only once.
    if (timer >= tweenTime) return;
    timer += static_cast<float>(engine::GetTime().deltaTime);
    if (timer >= tweenTime) Invoke("Jump", 1);
}

void JumpToStart::Jump() {
    GoToMenu();
}

}  // namespace shell
