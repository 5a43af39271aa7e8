/*
 * Moves a magnifier with the finger and counts the hidden spots the finger reaches. Press and
 * release only switch a flag; the following is done in FixedUpdate(), which also watches the count
 * and passes the stage. The count is raised by OnEnter(), called from pointer-enter events on the
 * spots, so a find depends on the finger's position and not on the magnifier's.
 */
#include "stages/051-100/stage_079.h"

namespace stages {

namespace {

// Gives null for a missing child as well as for a child without an image, so the caller needs one
// test per picture.
engine::Image* ImageOfChild(const engine::Image* spot, int index) {
    engine::Object* o = spot->gameObject();
    engine::Object* child = index < o->childCount() ? o->GetChild(index) : nullptr;
    return child ? child->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void Stage79::OnMove() {
    Lock = true;
}

void Stage79::MoveEnd() {
    Lock = false;
}

void Stage79::FixedUpdate() {
    if (Lock) {
        mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
        mousePositionInWorld = PointerInWorld(camera.get());
        FollowPointer(*gameObject(), camera.get());
    }
    // Tested whether or not the magnifier is held. The count stays at 2 afterwards, so Lock1 is
    // what keeps the pass from repeating at each later step.
    if (Lock1 && num == 2) {
        Lock1 = false;
        PassVerdict();
    }
}

// A spot found shows its pictures opaque, so its first child no longer reads transparent and
// the spot counts once.
void Stage79::OnEnter(engine::Image* spot) {
    if (!spot) return;
    engine::Image* first = ImageOfChild(spot, 0);
    engine::Image* second = ImageOfChild(spot, 1);
    // Both pictures are checked before either changes, so an incomplete spot is neither half shown
    // nor counted.
    if (!first || !second) {
        engine::log::Warn("Stage79: spot '{}' lacks its two pictures; ignored", spot->name());
        return;
    }
    // Alpha doubles as the found mark. AddSpot() sets it to exactly 0, so a plain comparison is
    // enough; once found, the picture is white and a second visit leaves num alone.
    if (first->color().a != 0) return;
    first->SetColor(engine::Color::White());
    second->SetColor(engine::Color::White());
    num += 1;
}

namespace {

// The number of spots must agree with the num == 2 test in FixedUpdate().
constexpr std::array<engine::Vec2, 2> kSpots{{{-170, 200}, {165, -130}}};
constexpr std::array<engine::Vec2, 6> kTufts{
    {{-220, 300}, {40, 250}, {230, 150}, {-80, 20}, {-200, -180}, {120, -230}}};
constexpr engine::Color kHidden{1, 1, 1, 0};

// A hidden spot: a transparent picture that still catches the finger, and its two pictures,
// transparent until found, that let the finger through to it.
engine::Image* AddSpot(engine::Object* ui, const std::string& name, engine::Vec2 at) {
    engine::Image* spot = kit::AddImage(ui, name, "Stage79/didian", at);
    spot->SetColor(kHidden);
    // The order matters: these become children 0 and 1, and OnEnter() reads the found mark from
    // child 0.
    for (auto [child, sprite] : {std::pair{"guangquan", "Stage79/guangquan"},
                                 std::pair{"xiaochong", "Stage79/xiaochong"}}) {
        engine::Image* picture = kit::AddDecoration(spot->gameObject(), child, sprite);
        picture->SetColor(kHidden);
    }
    return spot;
}

void BuildStage79(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.4f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage79Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "草丛里藏着两只小虫，找出来！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "caocong", "Stage79/caocong", {0, 40});
    for (engine::Vec2 at : kTufts) kit::AddDecoration(ui, "xiaocao", "Stage79/xiaocao", at);
    kit::AddText(ui, "Tip", "按住放大镜，拖着它找找看", {0, -560}, kit::kSmallSize);

    engine::Object* finder =
        kit::AddImage(ui, "fangdajing", "Stage79/fangdajing", {0, -430})->gameObject();
    // Placed on the magnifier because FixedUpdate() moves the stage's own object.
    auto* stage = frame.Add<Stage79>(finder);
    auto* touch = finder->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage79::OnMove);
    touch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage79::MoveEnd);

    // The spots lie over the magnifier, so that a finger carrying it reaches them.
    for (size_t i = 0; i < kSpots.size(); ++i) {
        engine::Image* spot = AddSpot(ui, "didian" + std::to_string(i + 1), kSpots[i]);
        spot->gameObject()
            ->AddComponent<engine::EventTrigger>()
            ->On(engine::PointerEventKind::PointerEnter)
            .AddListener(stage, &Stage79::OnEnter, spot);
    }
}

}  // namespace

QT_REGISTER_STAGE(79, BuildStage79);

}  // namespace stages
