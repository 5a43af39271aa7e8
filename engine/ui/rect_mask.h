#pragma once

#include "engine/component.h"

namespace engine {

// Clips every UI element below its object to the object's rectangle, for drawing and for hits.
// A scroll view's viewport clips the same way without one.
class RectMask : public Component {};

}  // namespace engine
