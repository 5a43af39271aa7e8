#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace engine {

Camera::View Camera::view() const {
    return {gameObject() ? transform().position() : Vec3{}, pixelsPerUnit()};
}

Vec3 Camera::View::ScreenToWorld(Vec3 screen) const {
    float ppu = pixelsPerUnit;
    return {centre.x + (screen.x - kScreenWidth / 2) / ppu,
            centre.y + (screen.y - kScreenHeight / 2) / ppu, screen.z};
}

Vec3 Camera::View::WorldToScreen(Vec3 world) const {
    float ppu = pixelsPerUnit;
    return {(world.x - centre.x) * ppu + kScreenWidth / 2,
            (world.y - centre.y) * ppu + kScreenHeight / 2, world.z - centre.z};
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
