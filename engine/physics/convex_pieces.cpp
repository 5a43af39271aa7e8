/*
 * Turns a collider outline into convex counter-clockwise pieces, and builds convex hulls on the
 * side. A split first tidies the outline, then winds it counter-clockwise, then rejects one
 * without area or with crossing edges. What is left stays whole, is fanned out, or is cut into
 * triangles, depending on its convexity and its number of points. The order matters, because the
 * convexity and triangle tests count left turns as positive and take straight corners as already
 * removed. No state is kept between calls.
 */
#include "engine/physics/convex_pieces.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry {

namespace {

// Positive when b lies left of the line from o to a, negative when right, zero when on it. The
// value is twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Tolerance for "on the line", relative to the size of the outline.
float Tolerance(const std::vector<Vec2>& pts) {
    float extent = 0;
    for (Vec2 p : pts) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    // The extent is the largest coordinate measured from the origin, so an outline reaching 50
    // gets 5e-5, and one within 1 unit gets the floor of 1e-6.
    return std::max(extent, 1.0f) * 1e-6f;
}

// Drops repeated points (the closing one too) and points on the line through their neighbours.
std::vector<Vec2> Simplify(const std::vector<Vec2>& outline) {
    float eps = Tolerance(outline);
    std::vector<Vec2> pts;
    for (Vec2 p : outline)
        if (pts.empty() || Vec2::Distance(pts.back(), p) > eps) pts.push_back(p);
    while (pts.size() > 1 && Vec2::Distance(pts.front(), pts.back()) <= eps) pts.pop_back();
    // Removing a point gives its neighbours a new line to be judged against, so passes repeat
    // until one removes nothing.
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i],
                 c = pts[(i + 1) % pts.size()];
            float len = Vec2::Distance(a, c);
            // The cross product is the length of a-c times b's distance from that line, so scaling
            // eps by the length makes this a test of distance.
            if (std::fabs(Cross(a, b, c)) <= eps * std::max(len, 1.0f)) {
                pts.erase(pts.begin() + static_cast<long>(i));
                changed = true;
                // Stays on this index, which now holds the next point. At 0 the unsigned value
                // wraps and the loop's increment brings it back to 0.
                --i;
            }
        }
    }
    return pts;
}

// The signs are strict: segments that merely touch or lie on one line give a zero and do not count
// as crossing.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool HasCrossingEdges(const std::vector<Vec2>& pts) {
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return true;
        }
    return false;
}

bool IsConvex(const std::vector<Vec2>& ccw) {
    size_t n = ccw.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) <= 0) return false;
    // All left turns can still wind around twice (a star): the angles must add up to one turn.
    double turn = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 e1 = ccw[(i + 1) % n] - ccw[i], e2 = ccw[(i + 2) % n] - ccw[(i + 1) % n];
        // Signed angle between successive edges. A square adds up to 4 x 90 = 360 degrees, a
        // five-pointed star to 5 x 144 = 720.
        turn += std::atan2(e1.x * e2.y - e1.y * e2.x, e1.x * e2.x + e1.y * e2.y);
    }
    return std::fabs(turn - 2 * kPi) < 1e-3;
}

// Expects a counter-clockwise triangle; a point on its border counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon.
bool Triangulate(std::vector<Vec2> pts, std::vector<std::vector<Vec2>>& out) {
    size_t guard = pts.size() * pts.size() + 10;
    while (pts.size() > 3 && guard-- > 0) {
        size_t n = pts.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                if (InTriangle(pts[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            // Cutting off the ear leaves a polygon with one point fewer, so n points end as n - 2
            // triangles.
            out.push_back({a, b, c});
            pts.erase(pts.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // Triangles clipped before this point remain in the output, so it means something only
        // when the result is true.
        if (!clipped) return false;
    }
    if (pts.size() != 3 || Cross(pts[0], pts[1], pts[2]) <= 0) return false;
    out.push_back(pts);
    return true;
}

}  // namespace

float TwiceSignedArea(const std::vector<Vec2>& outline) {
    double sum = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(sum);
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Sorting has put equal points side by side, which unique relies on.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(points.size() * 2);
    size_t k = 0;
    for (Vec2 p : points) {  // lower chain
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The last sorted point already ends the lower chain, so this walk starts one before it; the
    // lower bound keeps the pops from eating into that chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {  // upper chain
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped.
    hull.resize(k - 1);
    return hull;
}

bool SplitIntoConvexPieces(const std::vector<Vec2>& outline, int maxVertices,
                           std::vector<std::vector<Vec2>>& pieces) {
    pieces.clear();
    std::vector<Vec2> pts = Simplify(outline);
    // Below 3 the fan's step would be zero or negative.
    if (pts.size() < 3 || maxVertices < 3) return false;
    if (TwiceSignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    if (std::fabs(TwiceSignedArea(pts)) <= Tolerance(pts) * Tolerance(pts)) return false;
    if (HasCrossingEdges(pts)) return false;

    if (IsConvex(pts)) {
        if (static_cast<int>(pts.size()) <= maxVertices) {
            pieces.push_back(pts);
            return true;
        }
        // A fan around the first point, each piece sharing an edge with the next.
        size_t step = static_cast<size_t>(maxVertices - 2);
        // Ten points with a limit of 8 give a step of 6: first points 0 and 1 to 7, then 0 and 7
        // to 9, sharing the edge 0-7.
        for (size_t i = 1; i + 1 < pts.size(); i += step) {
            std::vector<Vec2> piece{pts[0]};
            for (size_t k = i; k <= std::min(i + step, pts.size() - 1); ++k)
                piece.push_back(pts[k]);
            pieces.push_back(std::move(piece));
        }
        return true;
    }
    return Triangulate(pts, pieces);
}

}  // namespace engine::geometry
