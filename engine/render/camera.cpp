/*
 * Picks the main camera and converts points through it, or through a default camera when there is
 * none. The static conversions search for the camera on each call.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace engine {

Camera::View Camera::view() const {
    // The fallback cameras have no object and so look at the origin.
    return {gameObject() ? transform().position() : Vec3{}, pixelsPerUnit()};
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (const auto& [component, cam] : Engine::Get().scenes().hierarchy().All<Camera>())
        if (cam->isActiveAndEnabled() && (!best || cam->depth >= best->depth)) best = cam;
    return best;
}

Vec3 Camera::ScreenToWorld(Vec3 screen) {
    static const Camera fallback;
    const Camera* cam = main();
    return (cam ? cam : &fallback)->ScreenToWorldPoint(screen);
}

Vec3 Camera::WorldToScreen(Vec3 world) {
    static const Camera fallback;
    const Camera* cam = main();
    return (cam ? cam : &fallback)->WorldToScreenPoint(world);
}

}  // namespace engine
