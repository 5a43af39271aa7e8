/*
 * Builds, combines and applies quaternions, and converts them to and from Euler angles in degrees.
 * Euler and EulerAngles must keep the same axis order, and Rotate relies on unit length, which
 * AxisAngle provides by normalising its axis.
 */
#include "engine/math.h"

namespace engine {

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
    float len = axis.Length();
    if (len == 0) return {};
    axis = axis / len;
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(float ex, float ey, float ez) {
    return AxisAngle({0, 1, 0}, ey) * AxisAngle({1, 0, 0}, ex) * AxisAngle({0, 0, 1}, ez);
}

// Rotating by the result applies q first, then this.
Quat Quat::Product(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
    // v' = q v q^-1, expanded.
    Vec3 u{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle such as -0.0001 becomes about 359.9999 above and is snapped to 0 here.
    if (r >= 359.9995f) r = 0;
    return r;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz.
    float sinx = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // Near x = ±90 the y and z turns share one axis, so y takes both: Euler(90, 30, 10) comes back
    // as (90, 20, 0). The branch also keeps rounding from pushing asin outside its domain.
    if (std::fabs(sinx) >= 0.99999f) {
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinx) * kRad2Deg;
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

}  // namespace engine
