/*
 * Builds a small start screen in code. BootPlaceholderGame registers BuildStart under the scene's
 * name and loads that scene; the builder then creates a camera, a sprite, a line and a canvas with
 * two labels and a button. A click on the button rewrites the title.
 */
#include "app/placeholder_game.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {

namespace {

engine::Object* Label(const char* name, engine::Object* parent, const char* text, float size,
                      engine::Vec2 at, engine::Vec2 box) {
    // The box is the size of the text's rectangle, and the position is relative to the parent's
    // anchor, not to the world.
    engine::Object* o = engine::Object::CreateUI(name, parent, box);
    o->transform().SetAnchoredPosition(at);
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    return o;
}

void BuildStart(engine::Scene&) {
    engine::Engine& eng = engine::Engine::Get();
    engine::Object::Create("Main Camera")->AddComponent<engine::Camera>();

    engine::Object* picture = engine::Object::Create("Picture");
    picture->transform().SetPosition({0, 1.2f, 0});
    picture->AddComponent<engine::SpriteRenderer>()->SetSprite(
        eng.resources().LoadSprite("UI/close"));

    auto* line = engine::Object::Create("Line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-2.5f, -0.6f, 0}, {-1, 0.2f, 0}, {1, -0.6f, 0}, {2.5f, 0.2f, 0}});
    line->startWidth = 0.18f;
    line->endWidth = 0.04f;
    line->startColor = {0.9f, 0.4f, 0.3f, 1};
    line->endColor = {0.3f, 0.5f, 0.9f, 1};

    engine::Object* canvas = engine::Object::CreateUI("Canvas", nullptr, {720, 1280});
    // At this scale the 720 by 1280 canvas spans 7.2 by 12.8 world units, while its children are
    // still laid out in canvas units.
    canvas->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(10);

    engine::Object* title = Label("Title", canvas, "游戏即将开始", 56, {0, 420}, {640, 120});
    engine::Object* hint = Label("Hint", canvas, "按 F1 查看按键说明", 28, {0, -560}, {640, 60});
    (void)hint;

    engine::Object* button = engine::Object::CreateUI("StartButton", canvas, {320, 110});
    button->transform().SetAnchoredPosition({0, -300});
    button->AddComponent<engine::Image>()->SetColor({0.95f, 0.6f, 0.3f, 1});
    // Parented to the button, so it moves along with it.
    engine::Object* caption = Label("Caption", button, "开始游戏", 40, {0, 0}, {300, 100});
    caption->GetComponent<engine::Text>()->SetColor(engine::Color::White());

    // The listener keeps a Ref instead of a raw pointer and checks it at each click, so a title
    // that is gone by then is skipped.
    engine::Ref<engine::Text> titleText = title->GetComponent<engine::Text>();
    button->AddComponent<engine::Button>()->onClick.AddListener([titleText] {
        if (engine::Text* t = titleText.get()) t->text = "你点了开始";
    });
}

}  // namespace

void BootPlaceholderGame() {
    engine::Engine& eng = engine::Engine::Get();
    // The name must be registered before LoadScene asks for it.
    eng.scenes().Register(kPlaceholderScene, BuildStart);
    eng.scenes().LoadScene(kPlaceholderScene);
}

}  // namespace app
