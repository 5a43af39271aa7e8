/*
 * Each kept point becomes two vertices, one on either side of the line, and each pair of
 * neighbouring points becomes two triangles. Points are filtered and mapped to target pixels
 * first, because widths, colours and joins all depend on distances between distinct points.
 * Vertices 2i and 2i + 1 belong to point i, which the index loop counts on.
 */
#include "platform/sdl/line_mesh.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

struct P {
    float x, y;
};

// Unit vector at right angles to the segment. The two points must differ or this divides by zero;
// the filter in BuildLineMesh sees to that.
P Normal(P a, P b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    return {-dy / len, dx / len};
}

constexpr float kMiterLimit = 2.0f;  // longest mitre, in half widths

}  // namespace

SDL_Color ToSdlColor(const engine::Color& c) {
    // NaN and infinities become 0 first: clamp would pass NaN through, and casting it to Uint8 is
    // undefined.
    auto b = [](float v) {
        return static_cast<Uint8>(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

LineMesh BuildLineMesh(const engine::DrawItem& line, const ScreenMapping& mapping) {
    LineMesh mesh;
    std::vector<P> pts;
    pts.reserve(line.points.size());
    for (const engine::Vec2& v : line.points) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        SDL_FPoint t = mapping.ToTarget(v);
        if (!pts.empty() && std::fabs(pts.back().x - t.x) < 1e-3f &&
            std::fabs(pts.back().y - t.y) < 1e-3f)
            continue;
        pts.push_back({t.x, t.y});
    }
    if (pts.size() < 2) return mesh;

    std::vector<float> along(pts.size(), 0);
    for (size_t i = 1; i < pts.size(); ++i)
        along[i] = along[i - 1] + std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    float total = along.back();

    mesh.vertices.reserve(pts.size() * 2);
    for (size_t i = 0; i < pts.size(); ++i) {
        float t = total > 0 ? along[i] / total : 0;
        float half = std::max(0.5f, engine::Lerp(line.width, line.endWidth, t) * mapping.scale / 2);
        P n;
        float reach = half;
        if (i == 0) {
            n = Normal(pts[0], pts[1]);
        } else if (i + 1 == pts.size()) {
            n = Normal(pts[i - 1], pts[i]);
        } else {
            P a = Normal(pts[i - 1], pts[i]), b = Normal(pts[i], pts[i + 1]);
            P m{a.x + b.x, a.y + b.y};
            float len = std::sqrt(m.x * m.x + m.y * m.y);
            // The two normals cancel out, so there is no direction to normalise.
            if (len < 1e-4f) {
                n = a;  // the line turns back on itself
            } else {
                n = {m.x / len, m.y / len};
                float cosHalf = n.x * a.x + n.y * a.y;
                // A mitre grows by 1 / cosHalf: a right-angle turn has cosine 0.707 and reaches
                // 1.41 half widths, while at 0.5 and below the reach stays at 2.
                reach = half / std::max(cosHalf, 1 / kMiterLimit);
            }
        }
        SDL_Color c = ToSdlColor(engine::Color::Lerp(line.color, line.endColor, t));
        mesh.vertices.push_back({{pts[i].x + n.x * reach, pts[i].y + n.y * reach}, c, {0, 0}});
        mesh.vertices.push_back({{pts[i].x - n.x * reach, pts[i].y - n.y * reach}, c, {0, 0}});
    }
    mesh.indices.reserve((pts.size() - 1) * 6);
    for (int i = 0; i + 1 < static_cast<int>(pts.size()); ++i) {
        // For i = 1 the triangles are 2, 3, 4 and 3, 5, 4.
        int a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
    }
    return mesh;
}

}  // namespace platform
