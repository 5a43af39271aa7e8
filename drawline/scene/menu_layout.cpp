#include "drawline/scene/layout.h"

namespace drawline::layout {

void AddSceneAudio() {}

void BuildMenuScreens(engine::Object* /*uiRoot*/) {}

void BuildOverlays(engine::Object* /*uiRoot*/) {}

}  // namespace drawline::layout
