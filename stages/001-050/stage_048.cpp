/*
 * Wipes marks off a window by dragging tiles across them. Stage48Mian hides its own mark on a
 * trigger exit, and Stage48 is not told: its Update checks the three marks every frame and passes
 * once all are gone. XuanZhuan and MoveUp serve both tiles, each listener passing its own tile
 * along.
 */
#include "stages/001-050/stage_048.h"

namespace stages {

// Acts on leaving, not on entering, so a mark stays while a tile rests on it. The collider that
// left is not examined: the flowerpot wipes as well as the cloth.
void Stage48Mian::OnTriggerExit2D(engine::Collider2D*) {
    gameObject()->SetActive(false);
}

void Stage48::Update() {
    const auto gone = [](const engine::Ref<engine::Object>& mark) {
        // An empty reference counts as gone too, so obj1 to obj3 must be filled before the first
        // Update, or the stage would pass at once.
        return !mark || !mark->activeSelf();
    };
    if (!Lockk || !gone(obj1) || !gone(obj2) || !gone(obj3)) return;
    // The marks stay hidden, so the condition would hold in every later frame; clearing Lockk
    // keeps the pass to one.
    Lockk = false;
    PassVerdict();
}

void Stage48::XuanZhuan(engine::Button* button) {
    if (button) button->transform().Rotate({0, 0, 90});
}

void Stage48::MoveUp(engine::Button* button) {
    if (!button) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*button->gameObject(), camera.get());
}

namespace {

struct Piece {
    const char* name;
    const char* sprite;
    engine::Vec2 at;
};

// The marks, in the order of obj1 to obj3; the flowerpot stands over the last one.
constexpr std::array<Piece, 3> kMarks{{
    {"wuzi1", "Stage48/wuzi", {-130, 250}},
    {"wuzi2", "Stage48/wuzi", {70, 150}},
    {"wuzi3", "Stage48/wuzi", {165, 10}},
}};
constexpr std::array<Piece, 2> kTiles{{
    {"huapen", "Stage48/huapen", {165, -15}},
    {"mabu", "Stage48/mabu", {-170, -350}},
}};

void BuildStage48(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 1.3f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage48Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "把窗户上的三块脏印子擦掉！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "chuanghu", "Stage48/chuanghu", {0, 130});
    kit::AddDecoration(ui, "chuangtai", "Stage48/chuangtai", {0, -100});

    auto* stage = frame.Add<Stage48>();
    std::array<engine::Object*, 3> marks{};
    for (size_t i = 0; i < kMarks.size(); ++i) {
        marks[i] = kit::AddDecoration(ui, kMarks[i].name, kMarks[i].sprite, kMarks[i].at)
                       ->gameObject();
        kit::AddBoxCollider(marks[i], /*isTrigger=*/true);
        marks[i]->AddComponent<Stage48Mian>();
    }
    stage->obj1 = marks[0];
    stage->obj2 = marks[1];
    stage->obj3 = marks[2];

    // Tiles come after the marks and are drawn over them, which is how the pot at (165, -15)
    // covers the mark at (165, 10).
    for (const Piece& piece : kTiles) {
        engine::Button* tile = kit::AddButton(ui, piece.name, "", piece.at,
                                              kit::SpriteSize(piece.sprite), piece.sprite);
        kit::AddBoxCollider(tile->gameObject(), /*isTrigger=*/true);
        tile->onClick.AddListener(stage, &Stage48::XuanZhuan, tile);
        tile->gameObject()
            ->AddComponent<engine::EventTrigger>()
            ->On(engine::PointerEventKind::Drag)
            .AddListener(stage, &Stage48::MoveUp, tile);
    }
}

}  // namespace

QT_REGISTER_STAGE(48, BuildStage48);

}  // namespace stages
