/*
 * Stores a polyline's points and turns them into a single draw item in screen pixels, converting
 * from local space first when asked to.
 */
#include "engine/render/line_renderer.h"

#include <cmath>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/camera.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count must become 0 before the cast, which would otherwise make it a huge size.
    positions_.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) {
        log::Warn("line renderer '{}': position {} is outside 0..{}", name(), index,
                  positionCount() - 1);
        return;
    }
    positions_[index] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        log::Warn("line renderer '{}': position {} is outside 0..{}", name(), index,
                  positionCount() - 1);
        return {};
    }
    return positions_[index];
}

void LineRenderer::AppendDrawItems(DrawList& out, const Camera& camera) const {
    // A line needs two points; with fewer, no item is added.
    if (positions_.size() < 2) return;
    DrawItem& item = out.items.emplace_back();
    item.kind = DrawItem::Kind::Line;
    item.object = gameObject();
    item.points.reserve(positions_.size());
    if (useWorldSpace || !gameObject()) {
        for (const Vec3& p : positions_) item.points.push_back(camera.WorldToScreenPoint(p).xy());
    } else {
        const Transform& t = transform();
        Vec3 pos = t.position();
        Quat rot = t.rotation();
        Vec3 scale = t.lossyScale();
        // Each point is scaled, then rotated, then moved, with the transform read once for all of
        // them.
        for (const Vec3& p : positions_)
            item.points.push_back(
                camera.WorldToScreenPoint(pos + rot * Vec3::Scale(scale, p)).xy());
    }
    // At 100 pixels per unit a width of 0.1 becomes 10 pixels. The object's scale does not affect
    // widths, even for local points.
    item.width = std::fabs(startWidth) * camera.pixelsPerUnit();
    item.endWidth = std::fabs(endWidth) * camera.pixelsPerUnit();
    item.color = startColor;
    item.endColor = endColor;
}

}  // namespace engine
