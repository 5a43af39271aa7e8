#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 61, on the budget display: three operations to build the house. When they run out the
// stage fails and every piece goes back.
class Stage61 : public Stage<Stage61> {
public:
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    engine::Ref<engine::Text> text;     // "操作次数：" and the operations left
    int Num = 3;                        // operations left
    engine::Ref<engine::Object> obj1, obj2, obj3;  // the pieces
    engine::Vec3 vec1, vec2, vec3;                 // their world positions at the start
    int num1 = 0;                                  // the budget last shown
    bool Lock = true;                              // the budget is judged
    NamedDropTarget col;                           // nothing reads it

    static constexpr Verdicts<Stage61, engine::Image> kVerdicts{
        .tick = &Stage61::image1, .cross = &Stage61::image2, .wrongDelay = 1};

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void EndMove(const std::string& name);  // a piece reached the end of the build

    void ResetAfterWrong();  // the budget back to 3 and every piece back in the pile

private:
    void Show(int operations);
};

// On each building piece of stage 61: it follows the finger while it is movable; released on
// its own target it snaps into place. Every release costs one of the three operations, except
// the roof "ding" dropped straight onto the house "fangzi" while more than one is left, which
// passes at no cost.
class Stage61Main : public engine::Component {
public:
    static constexpr engine::Vec3 kRoofOnHouse{124, 711, 0};  // in the roof's parent "bg"

    engine::Ref<engine::Object> Sta;  // carries Stage61
    NamedDropTarget col;              // the latest contact while the piece was movable
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<engine::Camera> camera;
    std::string ColName;  // the object this piece belongs on
    engine::Vec3 Vec;     // its local position there
    bool Lock = true;     // still movable

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove();   // drag
    void MoveEnd();  // release

private:
    Stage61* Budget() const;
    void SpendOperation() const;
};

}  // namespace stages
