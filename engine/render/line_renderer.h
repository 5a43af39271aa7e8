#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/math.h"
#include "engine/render/draw_source.h"

namespace engine {

// A polyline through its positions, in world points or in the object's local space.
class LineRenderer : public Component, public DrawSource, public Renderable, public ColorTarget {
public:
    bool useWorldSpace = true;  // false: positions are local to the object's transform
    float startWidth = 0.1f;    // world units; the camera turns them into screen pixels
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing fills the new points with the origin; shrinking drops the last points.
    void SetPositionCount(int count);
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    const std::vector<Vec3>& positions() const { return positions_; }
    // Out-of-range indices are logged and ignored (GetPosition returns the origin).
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;

    // The colour of both ends.
    Color color() const override { return startColor; }
    void SetColor(Color c) override { startColor = endColor = c; }
    int sortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    int drawOrder() const override { return sortingOrder_; }
    void AppendDrawItems(DrawList& out, const Camera& camera) const override;

private:
    std::vector<Vec3> positions_;
    int sortingOrder_ = 0;
};

}  // namespace engine
