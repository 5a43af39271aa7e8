#pragma once

namespace engine {
class Object;
class Scene;
class Tweens {
public:
    void Update(double /*scaledDt*/, double /*unscaledDt*/) {}
    void OnDestroyed(Object* /*o*/) {}
    void OnSceneUnloading(Scene& /*s*/) {}
};
}  // namespace engine
