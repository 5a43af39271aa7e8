#include "stages/051-100/stage_056.h"

#include "engine/ui/utf8.h"

namespace stages {

void Stage56::Awake() {
    strs = kTiles;
}

void Stage56::Enter(engine::Text* text) {
    if (!text || text->text.empty()) return;
    str = text->text;
    // With the four slots full the character is lost until the refill.
    if (std::optional<std::string> word = Board().Tap(text)) Judge(*word);
}

void Stage56::EnterTu(const std::string& character) {
    if (character.empty()) return;
    str = character;
    // The picture keeps its character: the board takes it from a stand-in tile.
    engine::Text given;
    given.text = str;
    if (std::optional<std::string> word = Board().Tap(&given)) Judge(*word);
}

void Stage56::Judge(const std::string& word) {
    strs1 = word;
    if (strs1 == kAnswer) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage56::StringReset() {
    texts1 = shell::FourSlotBoard::TilesUnder("dfg");
    // The board writes only the cells there are: a grid short of cells keeps the rest unshown.
    const size_t characters = engine::utf8::IsValid(strs) ? engine::utf8::Length(strs) : 0;
    if (texts1.size() < characters && !shortGridLogged_) {
        shortGridLogged_ = true;
        engine::log::Warn(
            "Stage56: the grid \"dfg\" has {} cells for {} characters; the rest are not shown",
            texts1.size(), characters);
    }
    Board().Reset();
}

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr float kCellStep = 112;
constexpr engine::Vec2 kCellSize{100, 100};
constexpr float kGridY = -300;
constexpr float kSlotY = 40;
constexpr float kSlotStep = 140;
constexpr engine::Vec2 kSlotSize{120, 120};

struct Picture {
    const char* name;
    const char* sprite;
    engine::Vec2 pos;
    const char* character;
};

// The gall is drawn far bigger than the rest: the one character no picture gives.
constexpr std::array<Picture, 3> kPictures{{
    {"kudan", "Stage56/kudan", {-200, 220}, "胆"},
    {"bubao", "Stage56/bubao", {60, 220}, "包"},
    {"tiankong", "Stage56/tiankong", {240, 220}, "天"},
}};

void AddPictures(engine::Object* ui, Stage56* stage) {
    for (const Picture& p : kPictures) {
        auto* picture = kit::AddImage(ui, p.name, p.sprite, p.pos)
                            ->gameObject()
                            ->AddComponent<engine::Button>();
        picture->onClick.AddListener(stage, &Stage56::EnterTu, std::string(p.character));
    }
}

void AddSlots(engine::Object* ui, Stage56* stage) {
    for (int i = 0; i < 4; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * kSlotStep;
        engine::Object* slot =
            kit::AddDecoration(ui, "slot" + std::to_string(i + 1), "Stage56/slot", {x, kSlotY})
                ->gameObject();
        stage->texts[static_cast<size_t>(i)] =
            kit::AddText(slot, "Word", "", {}, 64, kit::color::kInk, kSlotSize);
    }
}

// The 24 cells under "dfg", in grid order, showing the tiles.
void AddGrid(engine::Object* ui, Stage56* stage) {
    engine::Object* grid =
        kit::AddGroup(ui, "dfg", {0, kGridY}, {kColumns * kCellStep, kRows * kCellStep});
    std::vector<engine::Ref<engine::Text>> cells;
    for (int k = 0; k < kColumns * kRows; ++k) {
        const int row = k / kColumns, column = k % kColumns;
        const engine::Vec2 pos{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCellStep,
                               ((kRows - 1) / 2.0f - static_cast<float>(row)) * kCellStep};
        engine::Button* cell = kit::AddButton(grid, "cell" + std::to_string(k + 1), "", pos,
                                              kCellSize, "Stage56/cell");
        engine::Text* label = kit::LabelOf(cell);
        label->fontSize = 52;
        cell->onClick.AddListener(stage, &Stage56::Enter, label);
        cells.emplace_back(label);
    }
    shell::FourSlotBoard(std::move(cells), {}, Stage56::kTiles).Refill();
}

void BuildStage56(engine::Scene&) {
    StageFrame frame = BuildStageFrame();
    engine::Object* ui = kit::AddCanvas("Stage56Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "看图猜一个四字成语", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "点图片或下面的字，填满四格", {0, 360}, kit::kSmallSize);

    auto* stage = frame.Add<Stage56>();
    AddPictures(ui, stage);
    AddSlots(ui, stage);
    AddGrid(ui, stage);

    engine::Object* marks = kit::AddCanvas("Stage56Marks", kit::kOrderMarks);
    stage->yes = kit::AddDecoration(marks, "yes", "Stage/tick", {0, 60});
    stage->no = kit::AddDecoration(marks, "no", "Stage/cross", {0, 60});
    stage->yes->gameObject()->SetActive(false);
    stage->no->gameObject()->SetActive(false);
}

}  // namespace

QT_REGISTER_STAGE(56, BuildStage56);

}  // namespace stages
