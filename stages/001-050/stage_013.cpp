/*
 * Builds a quiz scene with four answer buttons and judges the one that is tapped. BuildStage13
 * lays out the question and the calendar, hands the tick, the cross and the bubble to the stage
 * component, then binds the right answer to Succes and the others to Rong. These announce the
 * verdict and pass on the name of a follow-up method, which reports the pass or hides the cross.
 */
#include "stages/001-050/stage_013.h"

#include <array>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

Stage13::Stage13() {
    // The follow-ups are referred to by name, so these strings must stay equal to the ones given
    // to AnnouncePass and AnnounceWrong below.
    RegisterMethod("SUcc", &Stage13::SUcc);
    RegisterMethod("Loser", &Stage13::Loser);
}

void Stage13::Succes() {
    AnnouncePass(*this, yes.get(), kPassDelay, "SUcc");
    if (txt) txt->SetActive(false);
}

void Stage13::Rong() {
    // The try is counted on the tap itself. Loser therefore only hides the cross; counting there
    // as well would charge one wrong answer twice.
    WrongTryCount(*this);
    AnnounceWrong(*this, rong.get(), kWrongDelay, "Loser");
}

void Stage13::SUcc() {
    PassReport(*this);
}

void Stage13::Loser() {
    if (rong) rong->SetActive(false);
}

namespace {

struct Answer {
    const char* name;
    const char* label;
    bool right;
};

// Every month has a 28th day.
constexpr std::array<Answer, 4> kAnswers{{
    {"Answer1", "1个", false},
    {"Answer2", "2个", false},
    {"Answer6", "6个", false},
    {"Answer12", "12个", true},
}};

void BuildStage13(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.4f, 0});
    engine::Object* ui = kit::AddCanvas("Stage13Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "一年中有几个月有28天？", {0, 430}, kit::kHeadingSize);

    kit::Placeholder("Stage13/calendar", {0.96f, 0.96f, 0.94f}, "", {320, 300});
    kit::Placeholder("Stage13/calendarTop", {0.88f, 0.30f, 0.28f}, "日历", {320, 70}, "rect");
    kit::Placeholder("Stage13/bubble", {1.0f, 1.0f, 1.0f}, "", {130, 130}, "circle");
    engine::Object* calendar =
        kit::AddImage(ui, "calendar", "Stage13/calendar", {-40, 130}, {320, 300})->gameObject();
    kit::AddImage(calendar, "top", "Stage13/calendarTop", {0, 115}, {320, 70});
    kit::AddText(calendar, "day", "28", {0, -30}, 120, {0.25f, 0.25f, 0.28f}, {300, 160});
    engine::Object* bubble =
        kit::AddImage(ui, "txt", "Stage13/bubble", {200, 270}, {130, 130})->gameObject();
    kit::AddText(bubble, "mark", "？", {0, 0}, 80, kit::color::kInk, {120, 120});

    auto* stage = frame.root->AddComponent<Stage13>();
    stage->rong = frame.cross;
    stage->yes = frame.tick;
    stage->txt = bubble;

    for (size_t i = 0; i < kAnswers.size(); ++i) {
        const Answer& a = kAnswers[i];
        // Even indices go left and odd ones right; the first two form the upper row. Answer12 has
        // i = 3, so it lands at (165, -330), bottom right.
        const engine::Vec2 at{i % 2 == 0 ? -165.0f : 165.0f, i < 2 ? -170.0f : -330.0f};
        engine::Button* button = kit::AddButton(ui, a.name, a.label, at, {290, 130});
        if (a.right) {
            button->onClick.AddListener(stage, &Stage13::Succes);
        } else {
            button->onClick.AddListener(stage, &Stage13::Rong);
        }
    }
}

}  // namespace

QT_REGISTER_STAGE(13, BuildStage13);

}  // namespace stages
