/*
 * Builds a phone screen with two answer buttons and keeps its clock and date lines current. The
 * builder creates both texts and hands them to the stage, whose Update rewrites them from the time
 * service.
 */
#include "stages/001-050/stage_001.h"

namespace stages {

namespace {

constexpr std::array<const char*, 7> kWeekdays{"星期日", "星期一", "星期二", "星期三",
                                               "星期四", "星期五", "星期六"};

}  // namespace

// A minute below 10 gets its zero along with the colon: 14 and 7 give "14:07", 14 and 30 give
// "14:30".
std::string Stage1::ClockLine(const engine::LocalTime& now) {
    return fmt::format("{}{}{}", now.hour, now.minute < 10 ? ":0" : ":", now.minute);
}

std::string Stage1::DateLine(const engine::LocalTime& now) {
    // The table starts at Sunday, so 4 gives 星期四; the range check keeps other numbers from
    // indexing past it.
    const char* weekday = now.weekday >= 0 && now.weekday < 7 ? kWeekdays[now.weekday] : "";
    return fmt::format("{}年{}月{}日    {}", now.year, now.month, now.day, weekday);
}

void Stage1::Update() {
    // Read once for both lines, so they agree even at midnight.
    const engine::LocalTime now = engine::Engine::Get().services().Now();
    if (time) time->text = ClockLine(now);
    if (Data) Data->text = DateLine(now);
}

namespace {

void BuildStage1(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, -1.5f, 0});  // below the date line
    engine::Object* ui = kit::AddCanvas("Stage1Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "手机上显示的是哪一天？", {0, 400}, kit::kHeadingSize);

    kit::AddImage(ui, "phone", "Stage1/phone", {0, 20});
    engine::Object* screen = kit::AddImage(ui, "screen", "Stage1/screen", {0, 20})->gameObject();
    auto* stage = frame.Add<Stage1>(screen);
    stage->time = kit::AddText(screen, "time", "", {0, 110}, 120, kit::color::kLight);
    stage->Data = kit::AddText(screen, "Data", "", {0, -10}, kit::kSmallSize, kit::color::kLight);

    // The screen shows the live date, so 今天 passes and 昨天 is the wrong try.
    kit::AddButton(ui, "YesterdayButton", "昨天", {-180, -430})
        ->onClick.AddListener(stage, &Stage1::ErrorOnclick);
    kit::AddButton(ui, "TodayButton", "今天", {180, -430})
        ->onClick.AddListener(stage, &Stage1::PassOnclick);
}

}  // namespace

QT_REGISTER_STAGE(1, BuildStage1);

}  // namespace stages
