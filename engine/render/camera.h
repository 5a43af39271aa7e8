#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// Reference screen: portrait 720 × 1280 pixels, origin bottom-left.
constexpr float kScreenWidth = 720;
constexpr float kScreenHeight = 1280;

// An orthographic camera; its object's position is the centre of the view.
// Half-height 6.4 units, so one world unit is 100 screen pixels.
class Camera : public Component {
public:
    float orthographicSize = 6.4f;
    int depth = 0;  // among several cameras, the highest depth is the main one

    // The conversions with the camera's centre and scale read once, for many points.
    struct View {
        Vec3 centre;
        float pixelsPerUnit;
        Vec3 ScreenToWorld(Vec3 screen) const {
            return {centre.x + (screen.x - kScreenWidth / 2) / pixelsPerUnit,
                    centre.y + (screen.y - kScreenHeight / 2) / pixelsPerUnit, screen.z};
        }
        Vec3 WorldToScreen(Vec3 world) const {
            return {(world.x - centre.x) * pixelsPerUnit + kScreenWidth / 2,
                    (world.y - centre.y) * pixelsPerUnit + kScreenHeight / 2, world.z - centre.z};
        }
    };
    View view() const;

    Vec3 ScreenToWorldPoint(Vec3 screen) const { return view().ScreenToWorld(screen); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return view().WorldToScreen(world); }
    float pixelsPerUnit() const { return kScreenHeight / (2 * orthographicSize); }

    // The enabled camera on an active object with the highest depth (the last one found wins a
    // tie); nullptr when there is none.
    static Camera* main();
    // Converts even when no camera exists (a default camera at the origin).
    static Vec3 ScreenToWorld(Vec3 screen);
    static Vec3 WorldToScreen(Vec3 world);
};

}  // namespace engine
