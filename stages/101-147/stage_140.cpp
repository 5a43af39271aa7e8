/*
 * Combines a cloth that uncovers a map by repeated contacts with a four-wheel lock that is judged
 * on confirmation. The component sits on the cloth: its trigger callback raises number, and Update
 * turns that total into the visible map step. The arrow buttons go through Turn, which keeps each
 * digit and its displayed text in step, and Enter reads the texts. Lock gates the wheels,
 * confirmation and dragging, while Lock1 is set only between picking the cloth up and letting it
 * go. ResetAfterWrong returns the wheels, the map and the cloth to their starting state.
 */
#include "stages/101-147/stage_140.h"

#include <string>

namespace stages {

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Hidden(const engine::Ref<engine::Object>& object) {
    return object && !object->activeSelf();
}

}  // namespace

void Stage140::Start() {
    Lock = true;
    Lock1 = false;
    const engine::Vec3 at = gameObject()->transform().position();
    vect = {at.x, at.y};
    // The wheels must show "0" to agree with nums, which starts at zero.
    for (auto& wheel : texts)
        if (wheel) wheel->text = "0";
}

void Stage140::Update() {
    // The cloth moves only while it is held and input is open; a verdict stops it even if the
    // finger is still down.
    if (Lock1 && Lock) {
        mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
        mousePositionInWorld = PointerInWorld(camera.get());
        FollowPointer(*gameObject(), camera.get());
    }
    ShowMap();
}

// The steps only grow; exactly 100 or 150 contacts change nothing.
void Stage140::ShowMap() {
    // 50 contacts still show nothing and the 51st shows the first step; the Hidden tests keep a
    // step from being switched on again every frame.
    if (number > kSteps[0] && number < kSteps[1]) {
        if (Hidden(ditu[0])) Show(ditu[0], true);
    } else if (number > kSteps[1] && number < kSteps[2]) {
        if (Hidden(ditu[1])) {
            Show(ditu[0], false);
            Show(ditu[1], true);
            Show(ziji, true);
        }
    } else if (number > kSteps[2]) {
        // Both earlier steps are switched off, whichever was visible, while ziji is left as it is.
        if (Hidden(ditu[2])) {
            Show(ditu[0], false);
            Show(ditu[1], false);
            Show(ditu[2], true);
        }
    }
}

void Stage140::OnTriggerEnter2D(engine::Collider2D*) {
    // Only the start of a contact counts, so a cloth resting on a speck adds nothing; it has to
    // leave and touch again.
    ++number;
}

void Stage140::Dianji() {
    if (Lock) Lock1 = true;
}

// This does not test Lock, so a release after a verdict still drops the cloth and returns it to
// its start.
void Stage140::MoveEnd() {
    gameObject()->transform().SetPosition({vect.x, vect.y, 0});
    Lock1 = false;
}

void Stage140::Turn(int num, int by) {
    if (!Lock) return;
    if (num < 0 || num >= static_cast<int>(nums.size())) {
        engine::log::Warn("Stage140: no wheel {}", num);
        return;
    }
    // Adding 10 keeps the remainder from going negative: 0 turned down gives 9, and 9 turned up
    // gives 20 % 10, which is 0.
    nums[num] = (nums[num] + by + 10) % 10;
    if (texts[num]) texts[num]->text = std::to_string(nums[num]);
}

void Stage140::OnEnterAdd(int num) {
    Turn(num, 1);
}

void Stage140::OnEnterRemove(int num) {
    Turn(num, -1);
}

void Stage140::Enter() {
    if (!Lock) return;
    std::string code;
    // The code is compared as text, so the leading zero of "0428" counts like any other digit.
    for (const auto& wheel : texts)
        if (wheel) code += wheel->text;
    Lock = false;
    if (code == kCode) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage140::ResetAfterWrong() {
    for (size_t i = 0; i < nums.size(); ++i) {
        // The digit and its text are reset together; otherwise the next turn would jump from the
        // shown 0 to a neighbour of the old digit.
        nums[i] = 0;
        if (texts[i]) texts[i]->text = "0";
    }
    // If the total were kept, ShowMap would uncover the map again on the next Update.
    number = 0;
    Show(ziji, false);
    for (const auto& step : ditu) Show(step, false);
    gameObject()->transform().SetPosition({vect.x, vect.y, 0});
    Lock = true;
}

namespace {

constexpr engine::Vec2 kMapAt{0, 250};
constexpr int kDust = 6;
constexpr float kDustGap = 70;

void BuildStage140(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.4f, 0}, MarkKind::Image);
    frame.cross->SetName("no");
    engine::Object* ui = kit::AddCanvas("Stage140Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "密码是多少？", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "zhi", "Stage140/zhi", kMapAt);
    std::array<engine::Object*, 3> steps{};
    for (int i = 0; i < 3; ++i) {
        steps[i] = kit::AddDecoration(ui, "ditu" + std::to_string(i),
                                      "Stage140/ditu" + std::to_string(i), kMapAt)->gameObject();
        steps[i]->SetActive(false);
    }
    engine::Object* mark =
        kit::AddDecoration(ui, "ziji", "Stage140/ziji", {kMapAt.x - 140, kMapAt.y - 70})
            ->gameObject();
    mark->SetActive(false);
    // The dust the cloth rubs: a row of specks, each contact with one counts.
    for (int i = 0; i < kDust; ++i) {
        // Subtracting 2.5 centres the six specks on the map, from x -175 to 175 in steps of 70.
        const float x = kMapAt.x + kDustGap * (i - (kDust - 1) / 2.0f);
        engine::Object* speck = kit::AddDecoration(ui, "huichen" + std::to_string(i),
                                                   "Stage140/huichen", {x, kMapAt.y})
                                    ->gameObject();
        kit::AddBoxCollider(speck, /*isTrigger=*/true);
    }

    engine::Object* cloth = kit::AddImage(ui, "mabu", "Stage140/mabu", {-230, -500})->gameObject();
    kit::AddBoxCollider(cloth, /*isTrigger=*/true);
    // Adding the component to the cloth makes gameObject() and the trigger callback refer to the
    // cloth.
    auto* stage = frame.Add<Stage140>(cloth);
    for (int i = 0; i < 3; ++i) stage->ditu[i] = steps[i];
    stage->ziji = mark;
    auto* trigger = cloth->AddComponent<engine::EventTrigger>();
    trigger->Bind(engine::PointerEventKind::PointerDown, stage, &Stage140::Dianji);
    trigger->Bind(engine::PointerEventKind::PointerUp, stage, &Stage140::MoveEnd);

    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        // The wheels stand at x -225, -75, 75 and 225, and the arrows around each wheel carry its
        // index.
        const float x = -225.0f + 150.0f * i;
        kit::AddButton(ui, "up" + n, "▲", {x, -40}, {120, 90})
            ->onClick.AddListener(stage, &Stage140::OnEnterAdd, i);
        kit::AddImage(ui, "lun" + n, "Stage140/lun", {x, -160});
        stage->texts[i] = kit::AddText(ui, "Text" + n, "0", {x, -160}, kit::kHeadingSize,
                                       kit::color::kInk, {120, 110});
        kit::AddButton(ui, "down" + n, "▼", {x, -280}, {120, 90})
            ->onClick.AddListener(stage, &Stage140::OnEnterRemove, i);
    }
    kit::AddButton(ui, "Enter", "确定", {150, -500})->onClick.AddListener(stage, &Stage140::Enter);
}

}  // namespace

QT_REGISTER_STAGE(140, BuildStage140);

}  // namespace stages
