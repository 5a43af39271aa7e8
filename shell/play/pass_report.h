#pragma once

namespace engine {
class Component;
}

namespace shell {

// Whether the component's scene is loaded and not being removed.
bool IsStageLive(const engine::Component& stage);

// The pass step of a stage or a word board: hides the play dialogs and opens the pass dialog.
// Nothing (logged) once the reporting component's scene is being removed, so a stage that is
// leaving never passes late.
void PassReport(const engine::Component& stage);

}  // namespace shell
