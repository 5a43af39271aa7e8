/*
 * Runs a drag puzzle in which the pieces judge their own drops and the stage turns the results
 * into a verdict. A released piece checks the target it touches and raises one of the stage's
 * counters; the stage's Update reads these and either passes or counts a wrong try and puts
 * everything back. The pieces reach the stage through the object named "bg". A target's hidden
 * picture doubles as the record of whether it is filled.
 */
#include "stages/051-100/stage_070.h"

namespace stages {

// ---- the stage

void Stage70::Start() {
    engine::Object* dan = engine::Find("dan");
    std::vector<engine::Button*> eggs;
    if (dan) eggs = dan->GetComponentsInChildren<engine::Button>();
    if (eggs.size() < kEggs)
        engine::log::Warn(
            "Stage70: {} egg buttons under \"dan\" for {}; the missing ones are "
            "left out",
            eggs.size(), kEggs);
    for (size_t i = 0; i < kEggs; ++i) {
        // Missing eggs leave null entries, which PutBack skips. The pass still asks for four
        // placed eggs.
        Gmes[i] = i < eggs.size() ? eggs[i] : nullptr;
        if (Gmes[i]) vectors[i] = Gmes[i]->transform().position();
    }
    if (timu) timuHome_ = timu->transform().position();
}

void Stage70::Update() {
    // Lock1 is cleared with either verdict, so one result is not reported again on the next frame.
    // ResetAfterWrong arms it again. Drops made in between still raise the counters and are judged
    // once it is set.
    if (!Lock1) return;
    if (num1 == 1 && num2 == kEggs) {
        Lock1 = false;
        PassVerdict();
    } else if (num3 > 0) {
        Lock1 = false;
        WrongVerdict();
        // The pieces go home right away, not when ResetAfterWrong runs. Clearing num3 here also
        // keeps the same wrong drop from being judged again once Lock1 is back.
        PutBack();
    }
}

void Stage70::PutBack() {
    num1 = num2 = num3 = 0;
    for (const auto& picture : filledPictures)
        if (picture) picture->SetActive(false);
    for (size_t i = 0; i < kEggs; ++i) {
        if (!Gmes[i]) continue;
        // Place hides a piece once it is accepted, so it has to be shown again as well as moved.
        Gmes[i]->gameObject()->SetActive(true);
        Gmes[i]->transform().SetPosition(vectors[i]);
    }
    // The card too, or a stage whose card was placed could never pass again.
    if (timu) {
        timu->SetActive(true);
        timu->transform().SetPosition(timuHome_);
    }
}

// ---- a piece

void Stage70Main::Start() {
    engine::Object* bg = engine::Find("bg");
    game = bg ? bg->GetComponent<Stage70>() : nullptr;
    if (!game) engine::log::Error("Stage70Main: no Stage70 on \"bg\"; drops are not judged");
    vect = transform().position();
}

void Stage70Main::MoveStar() {
    Lock = true;
}

void Stage70Main::Update() {
    if (!Lock) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage70Main::MoveEnd() {
    Lock = false;
    // A piece let go while col holds no target costs nothing and just returns to its start.
    if (engine::Collider2D* other = col.collider(); other && game) {
        if (!Place(*other->gameObject())) ++game->num3;
    }
    // An accepted piece is sent home too, though Place has already hidden it.
    transform().SetPosition(vect);
}

bool Stage70Main::Place(engine::Object& target) {
    const bool card = gameObject()->name() == kCard;
    // The name first: any other object the piece may touch need not have children.
    if (target.name() != (card ? kBoy : kHollow)) return false;
    // The first child must be the filled picture, as AddTarget builds it. Another child put before
    // it would be shown and tested instead.
    engine::Object* filled = target.childCount() > 0 ? target.GetChild(0) : nullptr;
    if (!filled) {
        engine::log::Warn("Stage70Main: target \"{}\" has no picture to show it filled",
                          target.name());
        return false;
    }
    // The visible picture marks the target as taken. A second egg on the same hollow ends here,
    // and MoveEnd counts it in num3.
    if (filled->activeSelf()) return false;  // already filled
    filled->SetActive(true);
    gameObject()->SetActive(false);
    // The card raises num1 and an egg raises num2, so the stage passes at 1 and 4.
    ++(card ? game->num1 : game->num2);
    return true;
}

namespace {

// Canvas pixels. Boy, hollows and eggs lie far enough apart that a piece never touches two
// targets at once.
constexpr engine::Vec2 kCardAt{0, 405};
constexpr engine::Vec2 kCardSize{400, 120};
constexpr engine::Vec2 kBoyAt{-210, 110};
constexpr engine::Vec2 kTrayAt{150, -120};
constexpr float kHollowStep = 200;
constexpr float kEggsY = -450;
constexpr float kEggStep = 160;

void AddPiece(engine::Object* piece, const StageFrame& frame) {
    // The trigger collider on the piece meets those of the targets, and the enter and exit
    // callbacks keep col up to date for MoveEnd.
    kit::AddBoxCollider(piece, /*isTrigger=*/true);
    auto* main = frame.Add<Stage70Main>(piece);
    auto* touch = piece->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, main, &Stage70Main::MoveStar);
    touch->Bind(engine::PointerEventKind::PointerUp, main, &Stage70Main::MoveEnd);
}

// A target with its filled picture as its first child, hidden.
engine::Object* AddTarget(engine::Object* parent, const std::string& name,
                          const std::string& sprite, engine::Vec2 pos,
                          const std::string& filledSprite, engine::Vec2 filledAt, Stage70* stage) {
    engine::Object* target = kit::AddDecoration(parent, name, sprite, pos)->gameObject();
    kit::AddBoxCollider(target, /*isTrigger=*/true);
    engine::Object* filled =
        kit::AddDecoration(target, "filled", filledSprite, filledAt)->gameObject();
    filled->SetActive(false);
    // PutBack hides the pictures in this list. A target left out of it would stay filled after a
    // wrong try.
    stage->filledPictures.emplace_back(filled);
    return target;
}

void AddTray(engine::Object* ui, Stage70* stage) {
    engine::Object* tray =
        kit::AddDecoration(ui, "dantuo", "Stage70/dantuo", kTrayAt)->gameObject();
    kit::AddText(ui, "trayName", "蛋托", {kTrayAt.x, kTrayAt.y - 225}, kit::kBodySize)
        ->raycastTarget = false;
    // The half offsets centre the grid on the tray: column 0 gives (0 - 0.5) * 200 = -100 and row
    // 0 gives 100, so the hollows lie at plus or minus 100 both ways.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            AddTarget(tray, Stage70Main::kHollow, "Stage70/hollow",
                      {(static_cast<float>(column) - 0.5f) * kHollowStep,
                       (0.5f - static_cast<float>(row)) * kHollowStep},
                      "Stage70/eggIn", {}, stage);
}

void AddEggs(engine::Object* ui, const StageFrame& frame) {
    engine::Object* dan = kit::AddGroup(ui, "dan", {0, kEggsY}, {kit::kScreenWidth, 160});
    for (int i = 0; i < Stage70::kEggs; ++i) {
        // Four eggs centred on x 0: egg 0 lies at -1.5 * 160 = -240 and egg 3 at 240.
        const float x = (static_cast<float>(i) - 1.5f) * kEggStep;
        engine::Object* egg =
            kit::AddImage(dan, "egg" + std::to_string(i + 1), "Stage70/egg", {x, 0})->gameObject();
        // The button has no listener of its own. Stage70::Start finds the eggs by this component,
        // so an egg without it would not be put back.
        egg->AddComponent<engine::Button>();
        AddPiece(egg, frame);
    }
}

void BuildStage70(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.5f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage70Canvas", kit::kOrderStageUI);
    auto* stage = frame.Add<Stage70>();

    AddTarget(ui, Stage70Main::kBoy, "Stage70/xiaoming", kBoyAt, "Stage70/gotTimu", {0, -60},
              stage);
    AddTray(ui, stage);
    AddEggs(ui, frame);

    // The question itself is the fifth piece.
    engine::Object* card =
        kit::AddImage(ui, Stage70Main::kCard, "Stage70/timu", kCardAt, kCardSize)->gameObject();
    kit::AddText(card, "Question", "小明的题目：\n把4个鸡蛋放进蛋托", {}, kit::kBodySize,
                 kit::color::kInk, kCardSize);
    AddPiece(card, frame);
    stage->timu = card;
}

}  // namespace

QT_REGISTER_STAGE(70, BuildStage70);

}  // namespace stages
