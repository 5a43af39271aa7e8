#pragma once

#include <algorithm>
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

// Puts sources given in scene load order and hierarchy order into drawing order: overlay last,
// then by drawOrder, ties as they were (later on top).
template <class T>
void SortForDrawing(std::vector<const T*>& sources) {
    auto before = [](const T* a, const T* b) {
        if (a->overlay() != b->overlay()) return !a->overlay();
        return a->drawOrder() < b->drawOrder();
    };
    if (sources.size() > 32) {
        std::stable_sort(sources.begin(), sources.end(), before);
        return;
    }
    // A few: sorted in place, without the buffer a stable sort asks for.
    for (size_t i = 1; i < sources.size(); ++i)
        for (size_t k = i; k > 0 && before(sources[k], sources[k - 1]); --k)
            std::swap(sources[k], sources[k - 1]);
}

// Every enabled draw source on an active object of the loaded scenes, in drawing order.
std::vector<const DrawSource*> DrawSourcesInOrder();

// The frame's draw list as seen by the main camera.
DrawList BuildDrawList();

}  // namespace engine
