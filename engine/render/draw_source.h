#pragma once

#include <vector>

#include "engine/draw_list.h"

namespace engine {

class Camera;

// A component that puts items into the frame's draw list: a world renderer (sprite, line,
// text mesh) or a whole canvas with its UI tree.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    // Higher is drawn later (on top). Overlay sources come after every other source.
    virtual int drawOrder() const = 0;
    virtual bool overlay() const { return false; }
    virtual void AppendDrawItems(DrawList& out, const Camera& camera) const = 0;
};

// Every enabled draw source on an active object of the loaded scenes, in drawing order:
// overlay last, then by drawOrder, ties in scene load order and hierarchy order (later on top).
std::vector<const DrawSource*> DrawSourcesInOrder();

// The frame's draw list as seen by the main camera.
DrawList BuildDrawList();

}  // namespace engine
