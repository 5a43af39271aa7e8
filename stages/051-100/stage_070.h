#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 70, on "bg": the question card "timu" belongs to the boy "xiaoming" and the four eggs
// under "dan" to the four egg-tray hollows named "1". All five placed pass; a piece dropped on
// the wrong target, or on a hollow already filled, is a wrong try that puts everything back.
class Stage70 : public Stage<Stage70> {
public:
    static constexpr int kEggs = 4;

    std::array<engine::Vec3, kEggs> vectors;  // the eggs' start positions
    // The egg buttons: four empty entries until the stage first runs.
    std::vector<engine::Ref<engine::Button>> Gmes = std::vector<engine::Ref<engine::Button>>(kEggs);
    engine::Ref<engine::Image> image1;                        // the tick
    engine::Ref<engine::Image> image2;                        // the cross
    std::vector<engine::Ref<engine::Object>> filledPictures;  // the targets shown filled
    engine::Ref<engine::Object> timu;  // the question card, put back with the eggs
    bool Lock = false;                 // unused
    bool Lock1 = true;                 // judging armed
    int num1 = 0;                      // 1 once the card is placed
    int num2 = 0;                      // eggs placed
    int num3 = 0;                      // wrong drops

    static constexpr Verdicts<Stage70, engine::Image> kVerdicts{
        .tick = &Stage70::image1, .cross = &Stage70::image2, .wrongDelay = 0.5f};

    void Start() override;
    void Update() override;

    void ResetAfterWrong() { Lock1 = true; }

private:
    // Everything back as it started: the filled pictures hidden, the eggs and the card home.
    void PutBack();

    engine::Vec3 timuHome_;
};

// Stage 70, on each draggable piece (the card and the four eggs): follows the finger while
// held; let go on a target, it is judged by the target's name and goes home either way.
class Stage70Main : public engine::Component {
public:
    static constexpr const char* kCard = "timu";
    static constexpr const char* kBoy = "xiaoming";
    static constexpr const char* kHollow = "1";

    engine::Ref<engine::Camera> camera;
    engine::Vec3 mousePositionOnScreen;
    engine::Vec3 mousePositionInWorld;
    engine::Ref<Stage70> game;
    engine::Vec3 vect;  // where the piece started
    bool Lock = false;  // held
    NamedDropTarget col;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { col.Enter(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { col.Exit(other); }

    void MoveStar();  // the press on the piece
    void MoveEnd();   // its release

private:
    // Shows the target filled and hides the piece; false when the drop is a wrong one.
    bool Place(engine::Object& target);
};

}  // namespace stages
