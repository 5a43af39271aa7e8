/*
 * Builds a maze from a text map and moves a ball through it by whole cells. Each arrow button
 * calls one of the Move methods, which shift the ball through Step without looking at the map.
 * What the ball ran into is learned afterwards from OnTriggerEnter2D, which either passes or puts
 * the ball back at the position Start saved. The component sits on the ball itself, so transform()
 * is the ball's.
 */
#include "stages/001-050/stage_045.h"

namespace stages {

void Stage45::Start() {
    // Saved before any move, because every wrong try returns the ball to this value.
    vect = transform().localPosition();
}

void Stage45::Step(float dx, float dy) {
    const engine::Vec3 at = transform().localPosition();
    // Local units are cells, since the maze object carries the scale: a step of 1 is 0.6 world
    // units. From the start at local (1, -1), a step up gives (1, 0), a wall cell, and the trigger
    // then sends the ball back to (1, -1).
    transform().SetLocalPosition({at.x + dx, at.y + dy, 0});
}

void Stage45::MoveTop() {
    Step(0, 1);
}

void Stage45::MoveUp() {
    // Rows grow towards negative y, so subtracting 1 goes one row down, and the down button is
    // bound to this method.
    Step(0, -1);
}

void Stage45::MoveRight() {
    Step(1, 0);
}

void Stage45::MoveLeft() {
    Step(-1, 0);
}

void Stage45::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    // The goal is told apart by its object name alone, so it must match the name AddMaze gives the
    // 'E' cell. Any other collider counts as a wall.
    if (IsNamed(other, "zhongdian")) {
        PassVerdict();
        return;
    }
    WrongVerdict();
    transform().SetLocalPosition(vect);
}

namespace {

// The maze, one character a cell, the top row first: '#' a wall, 'S' where the ball starts,
// 'E' the goal. Its local unit is one cell: cell (row, column) sits at local (column, -row).
constexpr std::array<std::string_view, 13> kMaze{
    "###########", "#S....#...#", "#####.#.###", "#...#.#...#", "#.#.#.#.#.#",
    "#.#...#.#.#", "#.#######.#", "#.#.....#.#", "#.###.#.#.#", "#.....#...#",
    "#########.#", "#........E#", "###########",
};
constexpr float kCell = 0.6f;                     // world units
// Centres run from x -3 to -3 + 10 * 0.6 = 3 and from y 3.6 to 3.6 - 12 * 0.6 = -3.6, which
// centres the maze on its parent's origin.
constexpr engine::Vec3 kTopLeft{-3.0f, 3.6f, 0};  // the centre of the top left cell

// Sets `ball` only on meeting an 'S' cell; the map must hold one, as the caller uses the pointer
// unchecked.
void AddMaze(engine::Object* maze, Stage45*& ball) {
    const float width = static_cast<float>(kMaze[0].size());
    const float height = static_cast<float>(kMaze.size());
    // Cell centres start at 0, so the middle of 11 columns and 13 rows is (5, -6), not (5.5,
    // -6.5).
    kit::AddSprite(maze, "floor", "Stage45/floor", {(width - 1) / 2, -(height - 1) / 2, 0},
                   kit::kOrderStage - 1)
        ->gameObject()
        ->transform()
        .SetLocalScale({width, height, 1});
    for (size_t row = 0; row < kMaze.size(); ++row) {
        for (size_t column = 0; column < kMaze[row].size(); ++column) {
            const engine::Vec3 at{static_cast<float>(column), -static_cast<float>(row), 0};
            switch (kMaze[row][column]) {
                case '#':
                    kit::AddBoxCollider(
                        kit::AddSprite(maze, "wall", "Stage45/wall", at)->gameObject());
                    break;
                case 'E':
                    kit::AddBoxCollider(
                        kit::AddSprite(maze, "zhongdian", "Stage45/zhongdian", at)->gameObject());
                    break;
                case 'S': {
                    engine::Object* token =
                        kit::AddSprite(maze, "ball", "Stage45/ball", at, kit::kOrderStage + 1)
                            ->gameObject();
                    // A trigger, so touching a wall is reported to the stage instead of being
                    // resolved as a solid collision.
                    kit::AddBoxCollider(token, /*isTrigger=*/true);
                    ball = token->AddComponent<Stage45>();
                    break;
                }
                default:
                    break;
            }
        }
    }
}

struct Arrow {
    const char* name;
    const char* label;
    void (Stage45::*move)();
};

constexpr std::array<Arrow, 4> kArrows{{
    {"btnLeft", "左", &Stage45::MoveLeft},
    {"btnUp", "上", &Stage45::MoveTop},
    {"btnDown", "下", &Stage45::MoveUp},
    {"btnRight", "右", &Stage45::MoveRight},
}};

void BuildStage45(engine::Scene&) {
    StageFrame frame = BuildStageFrame();
    engine::Object* ui = kit::AddCanvas("Stage45Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "帮小球走到终点", {0, 430}, kit::kHeadingSize);

    engine::Object* maze = engine::Object::Create("maze", frame.root);
    maze->transform().SetLocalPosition(kTopLeft);
    maze->transform().SetLocalScale({kCell, kCell, 1});
    Stage45* stage = nullptr;
    AddMaze(maze, stage);

    for (size_t i = 0; i < kArrows.size(); ++i) {
        // Four buttons centred on x = 0: -255, -85, 85 and 255, which leaves 20 between buttons
        // 150 wide.
        const float x = (static_cast<float>(i) - 1.5f) * 170;
        kit::AddButton(ui, kArrows[i].name, kArrows[i].label, {x, -530}, {150, 110})
            ->onClick.AddListener(stage, kArrows[i].move);
    }

    engine::Object* marks = kit::AddCanvas("Stage45Marks", kit::kOrderMarks);
    stage->image1 = kit::AddDecoration(marks, "image1", "Stage/tick", {0, 0});
    stage->image2 = kit::AddDecoration(marks, "image2", "Stage/cross", {0, 0});
    stage->image1->gameObject()->SetActive(false);
    stage->image2->gameObject()->SetActive(false);
}

}  // namespace

QT_REGISTER_STAGE(45, BuildStage45);

}  // namespace stages
