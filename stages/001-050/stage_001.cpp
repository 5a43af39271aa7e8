#include "stages/001-050/stage_001.h"

#include <array>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

namespace {

constexpr std::array<const char*, 7> kWeekdays{"星期日", "星期一", "星期二", "星期三",
                                               "星期四", "星期五", "星期六"};

}  // namespace

Stage1::Stage1() {
    RegisterMethod("Later", &Stage1::Later);
    RegisterMethod("SetAct", &Stage1::SetAct);
}

std::string Stage1::ClockLine(const engine::LocalTime& now) {
    return fmt::format("{}{}{}", now.hour, now.minute < 10 ? ":0" : ":", now.minute);
}

std::string Stage1::DateLine(const engine::LocalTime& now) {
    const char* weekday = now.weekday >= 0 && now.weekday < 7 ? kWeekdays[now.weekday] : "";
    return fmt::format("{}年{}月{}日    {}", now.year, now.month, now.day, weekday);
}

void Stage1::Update() {
    const engine::LocalTime now = engine::Engine::Get().services().Now();
    if (time) time->text = ClockLine(now);
    if (Data) Data->text = DateLine(now);
}

void Stage1::PassOnclick() {
    AnnouncePass(*this, pass.get(), kPassDelay, "Later");
}

void Stage1::ErrorOnclick() {
    AnnounceWrong(*this, error.get(), kWrongDelay, "SetAct");
}

void Stage1::Later() {
    PassReport(*this);
}

void Stage1::SetAct() {
    WrongTryCount(*this);
    if (error) error->SetActive(false);
}

namespace {

void BuildStage1(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.6f, 0});
    engine::Object* ui = kit::AddCanvas("Stage1Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "手机上显示的是哪一天？", {0, 400}, kit::kHeadingSize);

    kit::Placeholder("Stage1/phone", {0.18f, 0.18f, 0.22f}, "", {440, 640});
    kit::Placeholder("Stage1/screen", {0.22f, 0.42f, 0.66f}, "", {390, 540});
    kit::AddImage(ui, "phone", "Stage1/phone", {0, 20}, {440, 640});
    engine::Object* screen =
        kit::AddImage(ui, "screen", "Stage1/screen", {0, 20}, {390, 540})->gameObject();
    auto* stage = screen->AddComponent<Stage1>();
    stage->time = kit::AddText(screen, "time", "", {0, 110}, 120, kit::color::kLight);
    stage->Data = kit::AddText(screen, "Data", "", {0, -10}, kit::kSmallSize, kit::color::kLight);
    stage->pass = frame.tick;
    stage->error = frame.cross;

    kit::AddButton(ui, "YesterdayButton", "昨天", {-180, -430})
        ->onClick.AddListener(stage, &Stage1::ErrorOnclick);
    kit::AddButton(ui, "TodayButton", "今天", {180, -430})
        ->onClick.AddListener(stage, &Stage1::PassOnclick);
}

}  // namespace

QT_REGISTER_STAGE(1, BuildStage1);

}  // namespace stages
