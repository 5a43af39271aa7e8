/*
 * Lights a dark room by two independent routes. The lamp polls the screen brightness and lights
 * pair 0, whose two buttons give the pass; each bulb dropped on the lamp calls Enter, which lights
 * the next pair, and the fourth bulb shows the glow instead. Pair 0 is left to the brightness, so
 * bulbs alone never make the stage pass.
 */
#include "stages/101-147/stage_107.h"

#include <tuple>

namespace stages {

namespace {

// One name ties three places together: the object BuildStage107 creates, the search in
// Stage107Can::Start and the contact test in MoveEnd.
constexpr const char* kLamp = "deng";

void Show(const engine::Ref<engine::Object>& object) {
    if (object) object->SetActive(true);
}

}  // namespace

void Stage107::Start() {
    SystemSetting = &engine::Engine::Get().services();
}

// Polled once a frame until the room is bright enough, never again after. A reading that fails
// counts as a dark screen.
void Stage107::Update() {
    if (!Lock) return;
    const std::optional<int> brightness =
        SystemSetting ? SystemSetting->brightness() : std::nullopt;
    // An empty reading, also the result without a settings service, leaves Lock set, so the poll
    // goes on next frame. readFailed_ limits the warning to one for each run of failures.
    if (!brightness) {
        if (!readFailed_)
            engine::log::Warn("stage 107: the screen brightness cannot be read; the room stays dark");
        readFailed_ = true;
        return;
    }
    readFailed_ = false;
    // The factor is 1/256. A setting of 230 gives 0.898 and is too dark; 231 gives 0.902 and
    // lights the first pair.
    if (*brightness * 0.00390625f >= kBright) {
        Lock = false;
        LightPair(0);
    }
}

void Stage107::OnClick() {
    PassVerdict();
}

void Stage107::Enter() {
    // The count is raised first, so bulbs 1 to 3 light pairs 1 to 3. From 4 on, num would be past
    // the end of the arrays, and the glow is shown instead.
    ++num;
    if (num >= kLights) {
        Show(game);
    } else {
        LightPair(num);
    }
}

void Stage107::LightPair(int index) {
    Show(games1[index]);
    Show(games2[index]);
}

void Stage107Can::Start() {
    engine::Object* lamp = engine::Find(kLamp);
    stage107 = lamp ? lamp->GetComponent<Stage107>() : nullptr;
    if (!stage107)
        engine::log::Warn("stage 107: no lamp \"{}\" found; a bulb dropped on it lights nothing",
                          kLamp);
}

void Stage107Can::Update() {
    // Lock1 keeps a delivered bulb where it lies even when it is pressed again.
    if (!Lock || !Lock1) return;
    vect1 = engine::Engine::Get().input().mousePosition();
    vect2 = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage107Can::OnMove() {
    Lock = true;
}

void Stage107Can::MoveEnd() {
    // The hold ends whatever the bulb lies on; off the lamp it stays where it was dropped and can
    // be picked up again. On the lamp Lock1 is cleared before Enter, so one bulb counts once.
    Lock = false;
    if (!col.Holds(kLamp) || !Lock1) return;
    Lock1 = false;
    if (stage107) stage107->Enter();
}

namespace {

constexpr std::array<float, Stage107::kLights> kLightRows{300, 150, 0, -150};
constexpr std::array<float, Stage107::kLights> kBulbColumns{-240, -80, 80, 240};
constexpr engine::Vec2 kLampAt{0, 120};

void AddLights(engine::Object* ui, Stage107* stage) {
    for (int i = 0; i < Stage107::kLights; ++i) {
        const std::string number = std::to_string(i + 1);
        if (i == 0) {
            // The first pair, lit by the brightness, is what the passing tap is for.
            for (auto [side, x, field] : {std::tuple{"zuodeng", -270.0f, &stage->games1},
                                          std::tuple{"youdeng", 270.0f, &stage->games2}}) {
                engine::Button* light = kit::AddButton(ui, std::string(side) + number, "", {x, kLightRows[i]},
                                                       kit::SpriteSize("Stage107/firstLight"),
                                                       "Stage107/firstLight");
                light->onClick.AddListener(stage, &Stage107::OnClick);
                (*field)[i] = light->gameObject();
            }
        } else {
            stage->games1[i] = kit::AddDecoration(ui, "zuodeng" + number, "Stage107/light",
                                                  {-270, kLightRows[i]})->gameObject();
            stage->games2[i] = kit::AddDecoration(ui, "youdeng" + number, "Stage107/light",
                                                  {270, kLightRows[i]})->gameObject();
        }
        // Hidden at the start, so the buttons of the first pair can't be tapped before the
        // brightness lights them.
        stage->games1[i]->SetActive(false);
        stage->games2[i]->SetActive(false);
    }
}

void BuildStage107(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage107Canvas", kit::kOrderStageUI);
    kit::AddDecoration(ui, "room", "Stage107/room", {0, -70});
    kit::AddText(ui, "Question", "屋里太黑了，让灯亮起来吧！", {0, 430}, kit::kHeadingSize);

    engine::Object* glow =
        kit::AddDecoration(ui, "quanliang", "Stage107/glow", kLampAt)->gameObject();
    glow->SetActive(false);
    engine::Object* lamp = kit::AddImage(ui, kLamp, "Stage107/lamp", kLampAt)->gameObject();
    kit::AddBoxCollider(lamp, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage107>(lamp);
    stage->game = glow;
    AddLights(ui, stage);

    for (int i = 0; i < Stage107::kLights; ++i) {
        engine::Object* bulb = kit::AddImage(ui, "dengpao" + std::to_string(i + 1),
                                             "Stage107/bulb", {kBulbColumns[i], -380})
                                   ->gameObject();
        // Solid, so that bulbs piled on the lamp touch only the lamp, never each other.
        kit::AddBoxCollider(bulb);
        auto* piece = frame.Add<Stage107Can>(bulb);
        auto* touch = bulb->AddComponent<engine::EventTrigger>();
        touch->Bind(engine::PointerEventKind::PointerDown, piece, &Stage107Can::OnMove);
        touch->Bind(engine::PointerEventKind::PointerUp, piece, &Stage107Can::MoveEnd);
    }
}

}  // namespace

QT_REGISTER_STAGE(107, BuildStage107);

}  // namespace stages
