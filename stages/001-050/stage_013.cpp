#include "stages/001-050/stage_013.h"

namespace stages {

void Stage13::Succes() {
    PassVerdict();
    if (txt) txt->SetActive(false);
}

void Stage13::Rong() {
    WrongVerdict();
}

namespace {

constexpr std::array<Answer, 4> kAnswers{{
    {"Answer1", "1个"},
    {"Answer2", "2个"},
    {"Answer6", "6个"},
    {"Answer12", "12个"},
}};
constexpr size_t kTwelve = 3;

void BuildStage13(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.4f, 0});
    engine::Object* ui = kit::AddCanvas("Stage13Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "一年中有几个月有28天？", {0, 430}, kit::kHeadingSize);

    engine::Object* calendar = kit::AddImage(ui, "calendar", "Stage13/calendar", {-40, 130})
                                   ->gameObject();
    kit::AddImage(calendar, "top", "Stage13/calendarTop", {0, 115});
    kit::AddText(calendar, "day", "28", {0, -30}, 120, {0.25f, 0.25f, 0.28f}, {300, 160});
    engine::Object* bubble = kit::AddImage(ui, "txt", "Stage13/bubble", {200, 270})->gameObject();
    kit::AddText(bubble, "mark", "？", {0, 0}, 80, kit::color::kInk, {120, 120});

    auto* stage = frame.Add<Stage13>();
    stage->txt = bubble;

    const auto buttons = AddAnswers(ui, {.centre = {0, -250}}, kAnswers);
    BindAnswers<Stage13>(buttons, kTwelve, stage, &Stage13::Succes, &Stage13::Rong);
}

}  // namespace

QT_REGISTER_STAGE(13, BuildStage13);

}  // namespace stages
