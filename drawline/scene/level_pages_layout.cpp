#include "drawline/scene/layout.h"

namespace drawline::layout {

void BuildLevelPages(engine::Object* /*uiRoot*/) {}

}  // namespace drawline::layout
