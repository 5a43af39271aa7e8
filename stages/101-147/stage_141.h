#pragma once

#include "stages/common/stage.h"

namespace stages {

class Stage141Main;

// Stage 141, a piece ("Image (1)", the cat, or "Image (3)", the fish): dragged by the finger
// and laid on the place it touches. Laid on its own place it stays fixed there.
class Stage141 : public engine::Component {
public:
    static constexpr const char* kFirst = "Image (1)";
    static constexpr const char* kSecond = "Image (3)";
    static constexpr const char* kRoot = "bg";
    static constexpr const char* kFishTank = "yu1";

    engine::Ref<Stage141Main> stage141Main;  // taken from "bg" when the piece first runs
    engine::Ref<engine::Collider2D> col;     // the place the piece touches
    engine::Vec3 vect;                       // the piece's world start position
    engine::Ref<engine::Camera> camera;
    engine::Vec3 vect1;  // the pointer's world position in the last frame of the drag

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void MoveStar();  // press on the piece
    void MoveEnd();   // release

private:
    static bool IsPlace(const engine::Collider2D* other);
    bool IsFirst() const;
    bool& Flag() const;  // main Lock1 for the first piece, Lock2 for the second
    void Place(engine::Vec3 local, int placed);

    PointerDeltaDrag drag_;
};

// Stage 141 on "bg": both pieces on their own places, then both confirm buttons held down at
// once, pass; a confirm button let go before that is a wrong try that puts both pieces back.
class Stage141Main : public Stage<Stage141Main> {
public:
    int num1 = 0;  // 1 while the cat lies on its own place
    int num2 = 0;  // 1 while the fish lies on its own place
    engine::Ref<engine::Object> wei1, wei2;  // the two pieces
    engine::Vec3 vect1, vect2;               // their world start positions
    int num3 = 0, num4 = 0;                  // the first and second button confirmed
    bool Lock1 = false;  // the first piece is being dragged
    bool Lock2 = false;  // the second piece is being dragged
    bool Lock = false;   // input is accepted
    engine::Ref<engine::Object> yes;  // the tick
    engine::Ref<engine::Object> no;   // the cross

    static constexpr Verdicts<Stage141Main> kVerdicts{
        .tick = &Stage141Main::yes, .cross = &Stage141Main::no, .count = WrongCount::Never};

    void Start() override;
    void Update() override;

    void Enter1();
    void EnterEnd1();
    void Enter2();
    void EnterEnd2();
    // A confirm button let go while a piece is being dragged ends that piece's drag; otherwise
    // they act as EnterEnd1 and EnterEnd2.
    void EnterEnd11();
    void EnterEnd22();

    void ResetAfterWrong();

private:
    bool Open() const { return Lock && !Lock1 && !Lock2; }
    void Unconfirm(int& confirmation);
    bool EndDrag();
};

}  // namespace stages
