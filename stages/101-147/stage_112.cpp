/*
 * Turns a board aside on a tap and lets a coroutine bring it back, while a tap on the cat swaps
 * the pictures and passes. The field angle is the record of the turn: Turn adds to it and writes
 * the whole sum to the board, so the rotation is never read back. Each new tap replaces the
 * running coroutine.
 */
#include "stages/101-147/stage_112.h"

namespace stages {

void Stage112::Turn(float degrees) {
    angle += degrees;
    if (Game1) Game1->transform().SetLocalEulerAngles({0, 0, angle});
}

void Stage112::OnClick2() {
    StopCoroutine(swing_);  // one swing-back at a time
    Lock = false;
    Turn(kTurn);
    swing_ = StartCoroutine(IL());
}

// One tap from rest leaves angle at -45, so 45 steps of +1 reach 0 and end the loop. A second tap
// at -20 makes it -65 and the way back 65 steps.
engine::Routine Stage112::IL() {
    Lock = true;
    while (Lock) {
        co_await engine::NextFrame{};
        Turn(kSwing);
        if (angle >= 0) Lock = false;
    }
}

void Stage112::OnClick1() {
    if (Game1) Game1->SetActive(false);
    if (Game2) Game2->SetActive(true);
    PassVerdict();
}

namespace {

constexpr engine::Vec2 kBoardAt{0, -20};
constexpr engine::Vec2 kHinge{0, 0};  // the board's bottom-left corner

void BuildStage112(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage112Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "小猫躲起来了，快把它找出来！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "wall", "Stage112/wall", {0, -20});
    kit::AddDecoration(ui, "floor", "Stage112/floor", {0, -330});

    // The cat sits behind the board's upper left, which a turn about the bottom-left corner
    // uncovers.
    engine::Image* cat = kit::AddImage(ui, "cat", "Stage112/cat", {-80, 40});
    engine::Image* found = kit::AddDecoration(ui, "Game2", "Stage112/found", {-80, 40});
    found->gameObject()->SetActive(false);

    // Added after the cat, the board is drawn over it and takes the taps there until it is turned
    // aside.
    engine::Image* board = kit::AddImage(ui, "Game1", "Stage112/board", kBoardAt);
    board->transform().SetPivot(kHinge);

    auto* stage = frame.Add<Stage112>();
    stage->Game1 = board->gameObject();
    stage->Game2 = found->gameObject();
    stage->image = frame.tick;
    board->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
        stage, &Stage112::OnClick2);
    cat->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(stage,
                                                                           &Stage112::OnClick1);
}

}  // namespace

QT_REGISTER_STAGE(112, BuildStage112);

}  // namespace stages
