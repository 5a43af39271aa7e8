/*
 * Flattens the objects under a canvas into an array in depth-first order, so that each subtree is
 * one unbroken index range, and keeps the UI components of each node in a second array. Update
 * rebuilds both when the hierarchy version or the root changes; SubtreeBounds then fills in boxes
 * around the graphics on demand, from the children upwards.
 */
#include "engine/ui/canvas_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"

namespace engine::detail {

// Nodes and parts hold raw pointers, so the version must change whenever an object or component
// comes or goes. A rebuild also discards the bounds stored in the nodes.
void CanvasTree::Update(const Object& root, uint64_t at) {
    if (version == at && !nodes.empty() && nodes.front().object == &root) return;
    nodes.clear();
    parts.clear();
    Add(root, true);
    version = at;
}

void CanvasTree::Bounds::Add(Vec3 p) {
    // Remembered separately because std::min and std::max can drop a NaN and leave a box that
    // looks normal.
    finite = finite && IsFinite(p);
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

// The box is in the node's own space. Disabled graphics and inactive children count too, so it may
// be larger than what shows.
const CanvasTree::Bounds& CanvasTree::SubtreeBounds(uint32_t index, Vec2 size) {
    if (const Bounds* known = KnownBounds(index, size)) return *known;
    Node& node = nodes[index];
    const Transform& t = node.object->transform();
    Bounds b;
    bool graphic = false;
    for (uint32_t p = node.firstPart; p < node.partEnd; ++p)
        graphic |= parts[p].kind == PartKind::Graphic;
    if (graphic && t.isRect()) {
        Vec2 pv = t.pivot();
        float x0 = -pv.x * size.x, y0 = -pv.y * size.y;
        b.Add({x0, y0, 0});
        b.Add({x0 + size.x, y0 + size.y, 0});
    }
    for (uint32_t c = index + 1; c < node.end; c = nodes[c].end) {
        if (!nodes[c].drawsBelow) continue;
        const Transform& ct = nodes[c].object->transform();
        const Bounds& inner = SubtreeBounds(c, ChildRectSize(t, size, ct));
        // An empty box has no meaningful corners, and adding them would stretch the result.
        if (inner.empty) continue;
        b.finite = b.finite && inner.finite;
        Placement local{ct.localPosition(), ct.localRotation(), ct.localScale()};
        inner.ForEachCorner([&](Vec3 corner) { b.Add(local.Apply(corner)); });
    }
    node.bounds = b;
    // The node's rectangle and its children's sizes both derive from this size, so the box holds
    // for it alone.
    node.boundsSize = size;
    node.boundsKnown = true;
    t.ClearSubtreeChanged();
    return node.bounds;
}

void CanvasTree::Add(const Object& o, bool isRoot) {
    auto index = static_cast<uint32_t>(nodes.size());
    auto firstPart = static_cast<uint32_t>(parts.size());
    bool graphic = false;
    for (const auto& c : o.components()) {
        Component* comp = c.get();
        if (dynamic_cast<Graphic*>(comp)) {
            parts.push_back({PartKind::Graphic, comp});
            graphic = true;
        } else if (dynamic_cast<Canvas*>(comp)) {
            if (!isRoot) {
                // A nested canvas draws its own tree: the parts already gathered are dropped and
                // no node is added, which the caller detects by the unchanged node count.
                parts.resize(firstPart);
                return;
            }
        } else if (dynamic_cast<RectMask*>(comp)) {
            parts.push_back({PartKind::Mask, comp});
        } else if (dynamic_cast<ScrollRect*>(comp)) {
            parts.push_back({PartKind::Scroll, comp});
        }
    }
    Node& node = nodes.emplace_back();
    node.object = &o;
    node.firstPart = firstPart;
    node.partEnd = static_cast<uint32_t>(parts.size());
    node.drawsBelow = graphic;
    for (const auto& child : o.children()) {
        size_t at = nodes.size();
        Add(*child, false);
        if (at < nodes.size() && nodes[at].drawsBelow) nodes[index].drawsBelow = true;
    }
    // Indexed afresh, since adding children may have reallocated the array and invalidated the
    // reference above. For a root with children A and C, where A has child B, the ends are 4, 3, 3
    // and 4 in the order root, A, B, C.
    nodes[index].end = static_cast<uint32_t>(nodes.size());
}

}  // namespace engine::detail
