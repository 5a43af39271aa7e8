#pragma once

namespace engine {
class Object;
class Scene;

// 2D physics and contacts. (Stand-in until the Box2D world lands.)
class Physics {
public:
    void FixedStep(float /*dt*/) {}
    void RecheckContacts() {}
    void OnDeactivated(Object* /*root*/) {}
    void OnSceneUnloading(Scene& /*scene*/) {}
};
}  // namespace engine
