#include "stages/001-050/stage_050.h"

namespace stages {

Stage50::Stage50() {
    RegisterMethod("ChongZhi", &Stage50::ChongZhi);
}

std::string Stage50::MissText(int left) {
    return "眼力翻翻看（" + std::to_string(left) + "次错误将刷新）";
}

void Stage50::Update() {
    if (!Look) return;
    Look = false;
    ShowFaces(true);
    Invoke("ChongZhi", kPreviewSeconds);
}

// Face down. No attempt is open any more: a card turned in the frame between the reshuffle's
// two face-down calls would otherwise stay the first card of an attempt while hidden.
void Stage50::ChongZhi() {
    ShowFaces(false);
    image1 = nullptr;
}

void Stage50::Entere(engine::Button* button) {
    engine::Object* card = button ? button->gameObject() : nullptr;
    engine::Object* face = card && card->childCount() > 0 ? card->GetChild(0) : nullptr;
    if (!Lock || Look || !face || face->activeSelf()) return;
    engine::Image* picture = face->GetComponent<engine::Image>();
    if (!image1) {
        image1 = picture;
        face->SetActive(true);
        return;
    }
    Lock = false;
    face->SetActive(true);
    if (face->name() == image1->gameObject()->name()) {
        image1 = nullptr;
        Lock = true;
        CheckPass();
        return;
    }
    num1 -= 1;
    if (num1 <= 0) {
        // The board stays closed (Lock clear) until the reshuffle.
        image1 = nullptr;
        WrongVerdict();
        if (text) text->text = MissText(num1);
        ShowFaces(false);
    } else if (text) {
        text->text = MissText(num1);
    }
    images[0] = image1;
    images[1] = picture;
    StartCoroutine(IHide(images));
}

engine::Routine Stage50::IHide(std::array<engine::Ref<engine::Image>, 2> shown) {
    co_await engine::NextFrame{};
    for (const engine::Ref<engine::Image>& face : shown)
        if (face) face->gameObject()->SetActive(false);
    image1 = nullptr;
    // After the tenth miss the board stays closed until the reshuffle opens it.
    if (num1 > 0) Lock = true;
}

void Stage50::CheckPass() {
    for (const engine::Ref<engine::Object>& face : objs)
        if (!face || !face->activeSelf()) return;
    PassVerdict();
}

void Stage50::ResetAfterWrong() {
    num1 = kMisses;
    if (text) text->text = MissText(kMisses);
    image1 = nullptr;
    Lock = true;
    Look = true;
    DaLuan();
}

// Neighbours swap (two chances in three) or the whole order is mirrored; the faces show for
// a new preview.
void Stage50::DaLuan() {
    const int draw = engine::Engine::Get().services().random().Range(0, 3);
    if (draw == 0) {
        for (int k = 0; k < kCards / 2; ++k) SwapFaces(k, kCards - 1 - k);
    } else {
        for (int i = 0; i < kCards; i += 2) SwapFaces(i, i + 1);
    }
    ShowFaces(true);
    Invoke("ChongZhi", kPreviewSeconds);
}

void Stage50::SwapFaces(int a, int b) {
    engine::Object* first = objs[a].get();
    engine::Object* second = objs[b].get();
    engine::Image* firstPicture = first ? first->GetComponent<engine::Image>() : nullptr;
    engine::Image* secondPicture = second ? second->GetComponent<engine::Image>() : nullptr;
    if (!firstPicture || !secondPicture) return;
    const engine::SpriteRef sprite = firstPicture->sprite();
    firstPicture->SetSprite(secondPicture->sprite());
    secondPicture->SetSprite(sprite);
    const std::string name = first->name();
    first->SetName(second->name());
    second->SetName(name);
}

void Stage50::ShowFaces(bool shown) {
    for (const engine::Ref<engine::Object>& face : objs)
        if (face) face->SetActive(shown);
}

namespace {

// The pairs' layout, row by row. No pair sits on two places that a reshuffle swaps (i and
// i + 1 for even i, or k and 19 - k), so every reshuffle moves every pair.
constexpr std::array<const char*, Stage50::kCards> kLayout{
    "juzi",    "putao",   "taozi",    "caomei",  //
    "xigua",   "yingtao", "xiangjiao", "putao",  //
    "yingtao", "taozi",   "ningmeng", "caomei",  //
    "xigua",   "juzi",    "pingguo",  "li",      //
    "ningmeng", "pingguo", "li",      "xiangjiao",
};
constexpr int kColumns = 4;
constexpr engine::Vec2 kCardSize{140, 150};
constexpr engine::Vec2 kCardStep{160, 165};
constexpr float kTopRowY = 225;

void BuildStage50(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, -0.9f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage50Canvas", kit::kOrderStageUI);
    engine::Text* misses =
        kit::AddText(ui, "text", Stage50::MissText(Stage50::kMisses), {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Rule", "记住图案，翻开两张一样的牌", {0, 370}, kit::kSmallSize);

    auto* stage = frame.Add<Stage50>();
    stage->text = misses;
    for (int i = 0; i < Stage50::kCards; ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        const engine::Vec2 at{kCardStep.x * (static_cast<float>(column) - 1.5f),
                              kTopRowY - kCardStep.y * static_cast<float>(row)};
        // The card's back is its own picture; its face, its only child, covers it when open.
        engine::Object* card =
            kit::AddImage(ui, "card" + std::to_string(i + 1), "Stage50/back", at, kCardSize)
                ->gameObject();
        auto* button = card->AddComponent<engine::Button>();
        button->onClick.AddListener(stage, &Stage50::Entere, button);
        engine::Object* face =
            kit::AddDecoration(card, kLayout[i], std::string("Stage50/") + kLayout[i], {}, kCardSize)
                ->gameObject();
        face->SetActive(false);
        stage->objs[i] = face;
    }
}

}  // namespace

QT_REGISTER_STAGE(50, BuildStage50);

}  // namespace stages
