/*
 * Combines a stopwatch with a ball to be dragged into a basket. One button starts and stops a
 * routine that counts frames, and the stop is checked at once against the good window. The ball's
 * contact with the basket reads the same two numbers later, so they have to stay as they were at
 * the stop. Lock links the two halves: it keeps the routine going and makes contacts count for
 * nothing meanwhile.
 */
#include "stages/051-100/stage_055.h"

namespace stages {

namespace {

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

Stage55::Stage55() {
    // StartTime starts the routine by this name, so the two strings have to match.
    RegisterRoutine("Ie", &Stage55::Ie);
}

void Stage55::Start() {
    vect = transform().position();
}

void Stage55::OnMove(engine::Button* button) {
    if (!button) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*button->gameObject(), camera.get());
}

void Stage55::StartTime() {
    // Starting does not zero the numbers: a watch stopped at 02:15 goes on with 02:16.
    if (!Lock) {
        Lock = true;
        StartCoroutine("Ie");
        return;
    }
    // Clearing Lock is what ends the routine, at its next loop test.
    Lock = false;
    if (!StoppedInWindow()) WrongVerdict();
}

// One step a frame, at once and then after every frame while the watch runs: the game steps
// 60 frames a second, so the left-hand number counts seconds.
engine::Routine Stage55::Ie() {
    while (Lock) {
        // From 01:59 the step makes num1 60, which turns into 0 with num2 at 2, so 60 is never
        // displayed on the right.
        if (num1 < kFramesPerUnit) ++num1;
        if (num1 >= kFramesPerUnit) {
            num1 -= kFramesPerUnit;
            ++num2;
        }
        if (num2 > kLargestUnit) num1 = num2 = 0;
        ShowTime();
        co_await engine::NextFrame{};
    }
}

void Stage55::OnTriggerEnter2D(engine::Collider2D* /*other*/) {
    if (Lock) return;
    if (StoppedInWindow()) {
        PassVerdict();
    } else {
        // Also the result when the watch was never started, as 00:00 is outside the window.
        transform().SetPosition(vect);
    }
}

void Stage55::ResetAfterWrong() {
    num1 = num2 = 0;
    // No routine redraws a stopped watch, so the display has to be written here.
    ShowTime();
}

bool Stage55::StoppedInWindow() const {
    // Both ends count: 02:00 and 02:30 are good, 01:59 and 02:31 are not.
    return num2 == kGoodUnit && num1 <= kGoodLastFrame;
}

void Stage55::ShowTime() {
    str1 = TwoDigits(num2);
    str2 = TwoDigits(num1);
    if (text) text->text = str1 + ":" + str2;
}

namespace {

void BuildStage55(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage55Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "让秒表停在02:00到02:30之间，\n再把篮球投进篮筐！", {0, 410},
                 kit::kHeadingSize, kit::color::kInk, {680, 130});

    engine::Object* watch =
        kit::AddDecoration(ui, "watch", "Stage55/watch", {0, 190})->gameObject();
    engine::Text* display = kit::AddText(watch, "text", "00:00", {0, -10}, 80, kit::color::kInk,
                                         {240, 100});
    display->raycastTarget = false;
    engine::Button* button = kit::AddButton(ui, "btn", "开始/停止", {0, -10});

    engine::Object* basket =
        kit::AddDecoration(ui, "basket", "Stage55/basket", {190, -250})->gameObject();
    kit::AddBoxCollider(basket);


    engine::Object* ball = kit::AddImage(ui, "ball", "Stage55/ball", {-200, -420})->gameObject();
    kit::AddBoxCollider(ball, /*isTrigger=*/true);
    // The stage goes on the ball because its start position and trigger contact are read from the
    // stage's own object.
    auto* stage = frame.Add<Stage55>(ball);
    stage->text = display;
    auto* ballButton = ball->AddComponent<engine::Button>();
    ball->AddComponent<engine::EventTrigger>()
        ->On(engine::PointerEventKind::Drag)
        .AddListener(stage, &Stage55::OnMove, ballButton);
    button->onClick.AddListener(stage, &Stage55::StartTime);
}

}  // namespace

QT_REGISTER_STAGE(55, BuildStage55);

}  // namespace stages
