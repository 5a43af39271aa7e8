/*
 * Scrolls the object's children upwards and recycles them through a list that must stay ordered
 * from top to bottom.
 */
#include "shell/widgets/background.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace shell {

void Background::Start() {
    // The hierarchy order becomes the row order, so the topmost child has to come first.
    children.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i)
        children.emplace_back(gameObject()->GetChild(i));
}

void Background::FixedUpdate() {
    float step = static_cast<float>(engine::GetTime().fixedDeltaTime) * speed;
    for (auto& child : children)
        if (engine::Object* o = child.get())
            o->transform().SetPosition(o->transform().position() + engine::Vec3{0, step, 0});
    if (children.empty()) return;
    engine::Object* first = children.front().get();
    engine::Object* last = children.back().get();
    if (!first || !last || first->transform().position().y <= kRecycleY) return;
    // Measured after the whole row has moved: with the last child at y 11.5, the first lands at
    // 10.5.
    first->transform().SetPosition(last->transform().position() - engine::Vec3{0, 1, 0});
    children.erase(children.begin());
    children.emplace_back(first);
}

}  // namespace shell
