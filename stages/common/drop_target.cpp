/*
 * Matches a collider's object by exact name, with a null collider or object counting as no match,
 * and moves a dragged object onto its target.
 */
#include "stages/common/drop_target.h"

#include "engine/object.h"
#include "engine/physics/collider2d.h"

namespace stages {

bool IsNamed(const engine::Collider2D* other, std::string_view name) {
    return other && other->gameObject() && other->gameObject()->name() == name;
}

void SnapTo(engine::Object& dragged, const engine::Object& target) {
    dragged.transform().SetPosition(target.transform().position());
}

}  // namespace stages
