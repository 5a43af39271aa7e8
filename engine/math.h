/*
 * Supplies the small value types used for placement, layout and colour, passed and returned by
 * value. The arithmetic checks nothing, so a division by zero or a NaN flows on through later
 * results until a caller tests for it, as Transform does with IsFinite before it stores a
 * position. Rotations combine by multiplication, and a rotation times a vector turns that vector;
 * both take a shortcut when there is no turn.
 */
#pragma once

#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison without a tolerance; a vector holding a NaN is not even equal to itself.
    bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can stand where a Vec3 is expected; it lands on z = 0.
    Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    bool operator==(const Vec3&) const = default;
    Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // t is not clamped: between 2 and 6, t = 0.5 gives 4 and t = 1.5 runs past the end to 8.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

// Rotation as a unit quaternion. Euler angles are applied z, then x, then y (degrees).
struct Quat {
    // w = 1 makes a default Quat the identity; four zeros would not be a rotation.
    float x = 0, y = 0, z = 0, w = 1;
    Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static Quat Identity() { return {}; }
    static Quat AxisAngle(Vec3 axis, float degrees);
    static Quat Euler(float ex, float ey, float ez);
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // No turn (most UI and scene objects) gives the other side back unchanged, as the full
    // products would for finite values.
    Quat operator*(const Quat& q) const {
        return x == 0 && y == 0 && z == 0 && w == 1 ? q : Product(q);
    }
    // w needs no test: a unit quaternion with x, y and z at zero has w = 1 or -1, and both mean no
    // turn.
    Vec3 operator*(Vec3 v) const { return x == 0 && y == 0 && z == 0 ? v : Rotate(v); }
    // The conjugate, which equals the inverse only for a unit quaternion.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    // Angles in [0, 360).
    Vec3 EulerAngles() const;
    bool operator==(const Quat&) const = default;

private:
    Quat Product(const Quat& q) const;
    Vec3 Rotate(Vec3 v) const;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    // Alpha is blended like the other channels and t is not clamped. Halfway from Clear to White
    // is grey (0.5) at half alpha, because Clear is black underneath.
    static Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
                p.a + (q.a - p.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the minimum corner
    // The edges count as inside, so a point on a border shared by two touching rectangles is in
    // both. A negative width or height contains no point.
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
};

// The axis-aligned box around n points (n >= 1).
template <class Point>
Rect BoundsOf(const Point* points, int n) {
    // Reads the first point before the loop, hence n >= 1. The points (1, 5) and (4, 2) give x =
    // 1, y = 2, width = 3, height = 3; a single point gives zero size.
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (int i = 1; i < n; ++i) {
        x0 = points[i].x < x0 ? points[i].x : x0;
        x1 = points[i].x > x1 ? points[i].x : x1;
        y0 = points[i].y < y0 ? points[i].y : y0;
        y1 = points[i].y > y1 ? points[i].y : y1;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

inline float Clamp(float v, float lo, float hi) {
    // A NaN fails both tests and comes back unchanged.
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace engine
