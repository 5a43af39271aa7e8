/*
 * Gates the pass step on the reporting component still being live, then swaps the play dialogs for
 * the pass dialog.
 */
#include "shell/play/pass_report.h"

#include "engine/component.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "shell/play/ui_play.h"

namespace shell {

// A component without an object, or an object without a scene, counts as not live; the early null
// tests guard the calls behind them.
bool IsStageLive(const engine::Component& stage) {
    const engine::Object* o = stage.gameObject();
    return o && !o->destroyPending() && !stage.destroyPending() && o->scene() &&
           o->scene()->isLoaded();
}

void PassReport(const engine::Component& stage) {
    if (!IsStageLive(stage)) {
        engine::log::Info("PassReport from '{}' ignored: its scene is being removed", stage.name());
        return;
    }
    UIPlay::HideAllPanel();
    if (UIPlay::passPanel) {
        UIPlay::passPanel->Show();
    } else {
        engine::log::Error("PassReport from '{}': no pass dialog (is the play scene loaded?)",
                           stage.name());
    }
}

}  // namespace shell
