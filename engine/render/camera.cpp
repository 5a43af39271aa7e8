#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace engine {

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 c = gameObject() ? transform().position() : Vec3{};
    float ppu = pixelsPerUnit();
    return {c.x + (screen.x - kScreenWidth / 2) / ppu, c.y + (screen.y - kScreenHeight / 2) / ppu,
            screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 c = gameObject() ? transform().position() : Vec3{};
    float ppu = pixelsPerUnit();
    return {(world.x - c.x) * ppu + kScreenWidth / 2, (world.y - c.y) * ppu + kScreenHeight / 2,
            world.z - c.z};
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Scene* s : Engine::Get().scenes().loadedScenes())
        for (Object* root : s->roots())
            for (Camera* cam : root->GetComponentsInChildren<Camera>(false))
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
