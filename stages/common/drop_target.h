#pragma once

#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/ref.h"

namespace engine {
class Object;
}

// Drops and contacts judged by the other object's name, compared exactly (case included).
namespace stages {

// The immediate form: whether a contact's other side is the object of that name.
bool IsNamed(const engine::Collider2D* other, std::string_view name);

// The remembered form: the stage feeds it its trigger contacts and asks on release. Only the
// latest contact counts: any contact that ends clears it, so after two contacts begin and one
// ends, nothing is held.
class NamedDropTarget {
public:
    void Enter(engine::Collider2D* other) { col = other; }
    // For the stages that also store a contact while it continues.
    void Stay(engine::Collider2D* other) { col = other; }
    void Exit(engine::Collider2D* /*other*/) { col = nullptr; }
    void Clear() { col = nullptr; }

    // The held collider, or null.
    engine::Collider2D* collider() const { return col.get(); }
    // Whether a contact with an object of that name is held.
    bool Holds(std::string_view name) const { return IsNamed(col.get(), name); }

    engine::Ref<engine::Collider2D> col;
};

// A drop that snaps: the dragged object goes to the target's world position.
void SnapTo(engine::Object& dragged, const engine::Object& target);

}  // namespace stages
