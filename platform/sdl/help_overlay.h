#pragma once

#include "engine/draw_list.h"

namespace platform {

// The desktop's key list (F1), as draw items over the whole reference screen.
engine::DrawList HelpOverlay();

}  // namespace platform
