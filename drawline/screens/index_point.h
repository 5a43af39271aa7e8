#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace drawline {

// An aid for placing an outline's points by hand: a numbered point that follows the pointer
// while pressed (green), and turns red where it is let go. No scene of the game has one.
class IndexPoint : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> render;  // its colour shows the state
    engine::Ref<engine::TextMesh> text;          // shows the number
    int index = 0;

    void SetIndex(int n);

    // A press on its collider starts a drag.
    void OnMouseDown() override;
    // The drag moves the point once per physics step while the pointer is held.
    void FixedUpdate() override;

private:
    void SetColor(engine::Color color);

    bool dragging_ = false;
    float screenDepth_ = 0;
    engine::Vec3 offset_;
};

}  // namespace drawline
