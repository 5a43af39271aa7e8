/*
 * Builds a scene with four foods and passes it after three taps on the fish with no wrong food in
 * between. The food buttons lead to Right or Rong, which share the counter num. Right sends a
 * short-lived copy of a hidden picture toward the speech bubble and, on the third tap, shows the
 * full cat and announces the pass. Rong sets the counter back to zero and announces a wrong try.
 * Both hand over the name of a method registered in the constructor.
 */
#include "stages/001-050/stage_014.h"

#include <array>
#include <string>

#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/scene_kit.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

Stage14::Stage14() {
    RegisterMethod("Succes", &Stage14::Succes);
    RegisterMethod("Falser", &Stage14::Falser);
}

void Stage14::Right() {
    ++num;
    engine::Object* copy = nullptr;
    if (wen) {
        copy = engine::Instantiate(wen.get(), wen->parent());
        // wen stays hidden as the template, so the copy has to be switched on before its flight
        // can be seen.
        copy->SetActive(true);
        if (text) engine::tween::Move(copy, text->transform().position(), kFlightSeconds);
        StartCoroutine(RemoveCopy(copy));
    }
    // Taps one and two end here with their copies still flying. The third, with num at 3, goes on:
    // its own copy is destroyed at once and the bubble, the target of the flight, is hidden.
    if (num < kTaps) return;
    if (copy) engine::Destroy(copy);
    if (wang) wang->SetActive(true);
    AnnouncePass(*this, yes.get(), kPassDelay, "Succes");
    if (text) text->SetActive(false);
}

// Takes a Ref because the copy can be gone when the wait ends: the passing tap destroys its copy
// while this routine is still waiting. The check after the wait then skips a second Destroy.
engine::Routine Stage14::RemoveCopy(engine::Ref<engine::Object> copy) {
    co_await engine::WaitForSeconds(kFlightSeconds);
    if (copy) engine::Destroy(copy.get());
}

void Stage14::Rong() {
    WrongTryCount(*this);
    // Only an unbroken run counts: fish, fish, bone, fish leaves num at 1, so two more fish are
    // needed.
    num = 0;
    AnnounceWrong(*this, obj.get(), kWrongDelay, "Falser");
}

void Stage14::Succes() {
    PassReport(*this);
}

void Stage14::Falser() {
    if (obj) obj->SetActive(false);
}

namespace {

struct Food {
    const char* name;
    const char* label;
    engine::Color color;
    bool right;
};

constexpr std::array<Food, 4> kFoods{{
    {"bone", "骨头", {0.92f, 0.90f, 0.84f}, false},
    {"fish", "小鱼", {0.45f, 0.70f, 0.92f}, true},
    {"carrot", "胡萝卜", {0.96f, 0.55f, 0.20f}, false},
    {"bamboo", "竹子", {0.50f, 0.78f, 0.40f}, false},
}};
constexpr engine::Vec2 kFoodSize{150, 150};
constexpr float kFoodY = -300;

void BuildStage14(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.5f, 0});
    engine::Object* ui = kit::AddCanvas("Stage14Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "喂饱小猫", {0, 430}, kit::kHeadingSize);

    kit::Placeholder("Stage14/cat", {0.98f, 0.72f, 0.40f}, "小猫", {320, 300});
    kit::Placeholder("Stage14/fullcat", {0.98f, 0.80f, 0.50f}, "吃饱啦", {320, 300});
    kit::Placeholder("Stage14/bubble", {1.0f, 1.0f, 1.0f}, "", {220, 90});
    kit::AddImage(ui, "cat", "Stage14/cat", {0, 130}, {320, 300})->raycastTarget = false;
    engine::Image* full = kit::AddImage(ui, "wang", "Stage14/fullcat", {0, 130}, {320, 300});
    full->raycastTarget = false;
    full->gameObject()->SetActive(false);
    engine::Image* bubble = kit::AddImage(ui, "text", "Stage14/bubble", {150, 320}, {220, 90});
    bubble->raycastTarget = false;
    kit::AddText(bubble->gameObject(), "words", "喵～好饿", {0, 0}, kit::kBodySize,
                 kit::color::kInk, {210, 80});

    auto* stage = frame.root->AddComponent<Stage14>();
    stage->obj = frame.cross;
    stage->wang = full->gameObject();
    stage->yes = frame.tick;
    stage->text = bubble->gameObject();

    for (size_t i = 0; i < kFoods.size(); ++i) {
        const Food& f = kFoods[i];
        const std::string sprite = std::string("Stage14/") + f.name;
        kit::Placeholder(sprite, f.color, f.label, kFoodSize);
        // Gives the centres x = -255, -85, 85 and 255. With pictures 150 wide and 170 apart, 20
        // units stay free between neighbours and the row is centred on the canvas.
        const engine::Vec2 at{-255 + 170.0f * static_cast<float>(i), kFoodY};
        engine::Image* face = kit::AddImage(ui, f.name, sprite, at, kFoodSize);
        auto* button = face->gameObject()->AddComponent<engine::Button>();
        if (f.right) {
            button->onClick.AddListener(stage, &Stage14::Right);
            // The copy that flies to the cat: a hidden twin over the fish.
            engine::Image* twin = kit::AddImage(ui, "wen", sprite, at, kFoodSize);
            twin->raycastTarget = false;
            twin->gameObject()->SetActive(false);
            stage->wen = twin->gameObject();
        } else {
            button->onClick.AddListener(stage, &Stage14::Rong);
        }
    }
}

}  // namespace

QT_REGISTER_STAGE(14, BuildStage14);

}  // namespace stages
