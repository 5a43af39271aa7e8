#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine::detail {

// A canvas's UI tree laid out flat in hierarchy order (each object before its descendants),
// with the components that drawing and hit tests look at, so that neither searches the
// objects' components. It holds the structure, and bounds that hold while the transforms
// below do not change; activity, enabled flags, raycast flags, placements and viewports are
// read as they stand at each walk. Objects below a canvas of their own are left out: that
// canvas draws them.
struct CanvasTree {
    enum class PartKind : uint8_t { Graphic, Mask, Scroll };
    struct Part {
        PartKind kind;
        Component* component;
    };
    // A box around every graphic of a subtree, in the space of the subtree's root, whatever
    // is active or enabled there.
    struct Bounds {
        Vec3 min, max;
        bool empty = true;
        bool finite = true;
        void Add(Vec3 p);
        // The box's corners: four when it is flat in z, else eight.
        template <class F>
        void ForEachCorner(F&& f) const {
            for (int i = 0; i < 8; ++i) {
                if (i == 4 && min.z == max.z) return;
                f(Vec3{i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
            }
        }
    };
    struct Node {
        const Object* object = nullptr;
        uint32_t end = 0;  // one past the last node of its subtree
        uint32_t firstPart = 0;
        uint32_t partEnd = 0;
        bool drawsBelow = false;  // a graphic on the node or below it
        // Bounds of the subtree as last worked out, for the rectangle size then.
        bool boundsKnown = false;
        Vec2 boundsSize;
        Bounds bounds;
    };

    CanvasTree() = default;
    // A copied canvas builds its own.
    CanvasTree(const CanvasTree&) {}
    CanvasTree& operator=(const CanvasTree&) { return *this; }

    // Lays out the tree under `root` again unless it was laid out at `version`.
    void Update(const Object& root, uint64_t version);
    // The bounds of a node's subtree when its rectangle has `size`; worked out again only when
    // something in the subtree changed.
    const Bounds& SubtreeBounds(uint32_t index, Vec2 size);
    // The same, but none (nullptr) for a subtree that changed since it was last asked about:
    // one that changes at every frame (a list being dragged) is not worth a box each time.
    // It gets one once it has stood still between two questions.
    const Bounds* SettledBounds(uint32_t index, Vec2 size) {
        const Transform& t = nodes[index].object->transform();
        if (t.subtreeChanged()) {
            // Seen; the box is worked out at the next question if nothing changes meanwhile.
            t.ClearSubtreeChanged();
            nodes[index].boundsKnown = false;
            return nullptr;
        }
        const Bounds* known = KnownBounds(index, size);
        return known ? known : &SubtreeBounds(index, size);
    }

    uint64_t version = 0;
    std::vector<Node> nodes;
    std::vector<Part> parts;
    std::vector<const Object*> viewports;  // room for a walk's viewports

private:
    // The bounds worked out before, when they still hold.
    const Bounds* KnownBounds(uint32_t index, Vec2 size) const {
        const Node& node = nodes[index];
        bool holds = node.boundsKnown && !node.object->transform().subtreeChanged() &&
                     node.boundsSize == size;
        return holds ? &node.bounds : nullptr;
    }
    void Add(const Object& o, bool isRoot);
};

// The size of a child's rectangle in a parent whose rectangle has `parentSize`.
inline Vec2 ChildRectSize(const Transform& parent, Vec2 parentSize, const Transform& child) {
    if (!child.isRect()) return {0, 0};
    const RectData& r = child.rectData();
    Vec2 size = parent.isRect() ? parentSize : Vec2{0, 0};
    return {size.x * (r.anchorMax.x - r.anchorMin.x) + r.sizeDelta.x,
            size.y * (r.anchorMax.y - r.anchorMin.y) + r.sizeDelta.y};
}

}  // namespace engine::detail
