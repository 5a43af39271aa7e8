#pragma once

// Everything a stage unit builds on, in one include: the engine's objects, UI, physics and
// timing, the scene kit (kit::), the shell's screen base (Panel) and held button, the stage
// contract and verdicts, the stage frame and the shared mechanics.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/user_data.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ref.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/services.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/base/panel.h"
#include "shell/base/scene_kit.h"
#include "shell/mechanics/four_slot_board.h"
#include "shell/widgets/repeat_button.h"
#include "stages/common/board_scene.h"
#include "stages/common/drop_target.h"
#include "stages/common/play_screen_button.h"
#include "stages/common/pointer_drag.h"
#include "stages/common/sensor_checks.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"
#include "stages/common/touch_gestures.h"
#include "stages/common/typed_answer.h"
#include "stages/common/verdicts.h"
#include "stages/common/word_board_stage.h"

namespace stages {
// The character board is shared with the idiom board, so it lives in the shell.
using shell::FourSlotBoard;
}  // namespace stages
