#include "drawline/scene/layout.h"

namespace drawline::layout {

void BuildPlayScreens(engine::Object* /*uiRoot*/) {}

}  // namespace drawline::layout
