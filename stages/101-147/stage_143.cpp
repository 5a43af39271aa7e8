/*
 * Lets the player drag fruits one at a time onto two targets and judges once the last one has been
 * dropped. A press picks the index, Update moves that fruit with the pointer, the trigger
 * callbacks remember the target it touches, and the release scores the drop. After Start, Lock1
 * and Lock2 are opposite marks of a drag in progress, and Lock3 closes the stage once the drops
 * are judged. Start must run after the builder has filled the basket.
 */
#include "stages/101-147/stage_143.h"

#include <string>

namespace stages {

void Stage143::Start() {
    Lock2 = Lock3 = true;
    guoshis.clear();
    vects.clear();
    engine::Object* basket = engine::Find(kBasket);
    if (!basket) {
        engine::log::Error("stage 143: no basket \"{}\"; nothing can be dragged", kBasket);
        return;
    }
    for (engine::Image* fruit : basket->GetComponentsInChildren<engine::Image>()) {
        // guoshis and vects grow together, so one index gives a fruit and its start position. The
        // order found here must also match the indices the builder binds to MoveStar.
        guoshis.emplace_back(fruit);
        vects.push_back(fruit->transform().position());
    }
}

engine::Image* Stage143::Dragged() const {
    if (number < 0 || number >= static_cast<int>(guoshis.size())) return nullptr;
    return guoshis[static_cast<size_t>(number)].get();
}

void Stage143::MoveStar(int num) {
    // A second press during a drag is ignored, so number can't change under the fruit being moved.
    if (!(Lock3 && Lock2)) return;
    Lock2 = false;
    number = num;
    Lock1 = true;
}

void Stage143::Update() {
    if (!(Lock1 && Lock3)) return;
    engine::Image* fruit = Dragged();
    if (!fruit) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*fruit->gameObject(), camera.get());
}

void Stage143::OnTriggerEnter2D(engine::Collider2D* other) {
    col = other;
}

void Stage143::OnTriggerExit2D(engine::Collider2D*) {
    col = nullptr;
}

// The target's name is read before the fruit is hidden: hiding ends the contact and clears
// `col`.
void Stage143::MoveEnd() {
    if (!Lock3 || Lock2) return;
    Lock1 = false;
    Lock2 = true;
    // Let go away from a target, the fruit stays where it is and isn't counted, so it can be
    // picked up again.
    if (engine::Collider2D* target = col.get()) {
        const bool onApple = target->gameObject()->name() == kApple;
        if (engine::Image* fruit = Dragged()) fruit->gameObject()->SetActive(false);
        if (onApple) ++sue;
        ++number1;
    }
    // number1 counts drops on either target, sue only those on the apple: 11 drops with 10 on the
    // apple give sue 10 and a wrong verdict.
    if (number1 >= kDrops) {
        Lock3 = false;
        if (sue >= kDrops) {
            PassVerdict();
        } else {
            WrongVerdict();
        }
    }
    // 0 is also a valid fruit index, but Lock1 is false by now, so Update moves nothing.
    number = 0;
}

void Stage143::ResetAfterWrong() {
    number1 = sue = 0;
    for (size_t i = 0; i < guoshis.size(); ++i) {
        engine::Image* fruit = guoshis[i].get();
        if (!fruit) continue;
        fruit->gameObject()->SetActive(true);
        fruit->transform().SetPosition(vects[i]);
    }
    Lock2 = Lock3 = true;
}

namespace {

constexpr const char* kFruits[Stage143::kDrops] = {"Stage143/li",    "Stage143/taozi",
                                                   "Stage143/juzi",  "Stage143/xiangjiao",
                                                   "Stage143/putao", "Stage143/caomei",
                                                   "Stage143/li",    "Stage143/taozi",
                                                   "Stage143/juzi",  "Stage143/xiangjiao",
                                                   "Stage143/putao"};

// Canvas pixels: the fruits in three rows in the basket.
engine::Vec2 FruitAt(int i) {
    // Rows hold 4, 4 and 3 fruits, each row centred on x 0: i = 5 gives row 1, column 1 and (-65,
    // -360); i = 10 gives row 2, column 2 and (130, -470).
    const int row = i / 4;
    const int column = i % 4;
    const int inRow = row < 2 ? 4 : 3;
    return {(column - (inRow - 1) / 2.0f) * 130, -250.0f - row * 110};
}

engine::Object* AddTarget(engine::Object* ui, const std::string& name, const std::string& sprite,
                          engine::Vec2 at) {
    engine::Object* target = kit::AddDecoration(ui, name, sprite, at)->gameObject();
    kit::AddBoxCollider(target, true);
    return target;
}

void BuildStage143(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.9f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage143Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把水果都喂给苹果妹妹。", {0, 430}, kit::kHeadingSize);

    AddTarget(ui, Stage143::kApple, "Stage143/pingguo", {-170, 160});
    AddTarget(ui, "panzi", "Stage143/panzi", {170, 160});
    kit::AddDecoration(ui, "lanzi", "Stage143/lanzi", {0, -320});

    engine::Object* basket = kit::AddGroup(ui, Stage143::kBasket, {0, 0});
    auto* body = basket->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* stage = frame.Add<Stage143>(basket);
    for (int i = 0; i < Stage143::kDrops; ++i) {
        engine::Object* fruit =
            kit::AddImage(basket, "shuiguo" + std::to_string(i + 1), kFruits[i], FruitAt(i))
                ->gameObject();
        kit::AddCircleCollider(fruit, true);
        auto* touch = fruit->AddComponent<engine::EventTrigger>();
        touch->On(engine::PointerEventKind::PointerDown).AddListener(stage, &Stage143::MoveStar, i);
        touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage143::MoveEnd);
    }
}

}  // namespace

QT_REGISTER_STAGE(143, BuildStage143);

}  // namespace stages
