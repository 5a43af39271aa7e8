/*
 * Gives four Menu/ pictures a name, colour, caption and size; both toggle pictures are 130 by 72,
 * so switching keeps the size.
 */
#include "shell/widgets/widget_sprites.h"

#include "shell/base/scene_kit.h"

namespace shell {

void RegisterWidgetSprites() {
    kit::Placeholder("Menu/panel", kit::color::kPaper, "", {600, 600});
    kit::Placeholder("Menu/toggle_off", {0.62f, 0.62f, 0.62f}, "关", {130, 72});
    kit::Placeholder("Menu/toggle_on", {0.42f, 0.75f, 0.45f}, "开", {130, 72});
    kit::Placeholder("Menu/muted", {0.85f, 0.36f, 0.30f}, "静音", {100, 56});
}

}  // namespace shell
