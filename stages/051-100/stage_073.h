#pragma once

#include <algorithm>

#include "stages/common/stage.h"

namespace stages {

// Stage 73, on "bg": three drops in a fixed order pass: the game onto the computer, the boy
// onto the game pad, the stick onto "Image (2)". Any other release of a piece, or OnEnd, is a
// wrong try that puts the listed objects back.
class Stage73 : public Stage<Stage73> {
public:
    static constexpr size_t kObjects = 7;  // the reset handles at most this many
    static constexpr size_t kHidden = 4;   // and hides the first four, showing the rest
    static constexpr int kDrops = 3;

    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    engine::Ref<engine::Object> game1;  // shown again by the reset
    int num = 0;                        // drops done; -1 marks a wrong try
    bool lOCK = true;                   // judging armed
    std::vector<engine::Ref<engine::Object>> stageObjects;
    std::array<engine::Vec3, kObjects> vectors{};  // their start positions

    static constexpr Verdicts<Stage73, engine::Image> kVerdicts{.tick = &Stage73::image1,
                                                                .cross = &Stage73::image2};

    void Start() override;
    void Update() override;

    void OnEnd();  // ends the attempt as a wrong try

    void ResetAfterWrong();

private:
    // How many of stageObjects the reset handles.
    size_t Handled() const { return std::min(stageObjects.size(), kObjects); }
};

// What the three pieces share: each follows the finger while held, remembers the collider it
// touched last and finds the judge on "bg".
class Stage73Piece : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect1;  // the pointer on the screen this frame while held
    engine::Vec3 vect2;  // its world point
    engine::Vec3 vect3;  // the piece's start
    bool Lock = false;   // held
    engine::Ref<Stage73> stage73;
    NamedDropTarget col;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { col.Stay(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void OnMove();  // press

protected:
    // The object of the held contact when it is named `target`, else null.
    engine::Object* DroppedOn(const char* target) const;
    void GoBack() { transform().SetPosition(vect3); }
};

// The first piece, the game: dropped on "diannao" it is installed.
class Stage73YouXi : public Stage73Piece {
public:
    static constexpr const char* kTarget = "diannao";

    engine::Ref<engine::Object> Game;   // shown when placed
    engine::Ref<engine::Object> Game1;  // shown too

    void MoveEnd();  // release
};

// The second piece, the boy: dropped on "youxiji" after the first drop, he plays; released
// before it he stays where he was let go.
class Stage73XiaoMing : public Stage73Piece {
public:
    static constexpr const char* kTarget = "youxiji";

    engine::Ref<engine::Object> Game;  // shown when placed

    void MoveEnd();  // release
};

// The third piece, the stick: dropped on "Image (2)" after the second drop, it swings, and the
// drop counts when the swing is over.
class Stage73GunZi : public Stage73Piece {
public:
    static constexpr const char* kTarget = "Image (2)";
    static constexpr float kSwing = 0.5f;  // scaled seconds
    static constexpr float kSwingAngle = -17;

    engine::Ref<engine::Object> Game;   // the swing
    engine::Ref<engine::Object> Game1;  // shown after it

    Stage73GunZi();
    void MoveEnd();  // release

private:
    void End();
};

}  // namespace stages
