#include "stages/051-100/stage_067.h"

#include "engine/ui/utf8.h"

namespace stages {

void Stage67::Awake() {
    strs = kTiles;
}

void Stage67::Enter(engine::Text* text) {
    if (!text || text->text.empty()) return;
    str = text->text;
    // With the four slots full the character is lost until the refill.
    if (std::optional<std::string> word = Board().Tap(text)) Judge(*word);
}

void Stage67::EnterTu(const std::string& character) {
    if (character.empty()) return;
    str = character;
    // The picture keeps its character: the board takes it from a stand-in tile.
    engine::Text given;
    given.text = str;
    if (std::optional<std::string> word = Board().Tap(&given)) Judge(*word);
}

void Stage67::Judge(const std::string& word) {
    strs1 = word;
    if (strs1 == kAnswer) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Stage67::StringReset() {
    texts1 = FourSlotBoard::TilesUnder("dfg");
    // The board writes only the cells there are: a grid short of cells shows what it can.
    const size_t characters = engine::utf8::IsValid(strs) ? engine::utf8::Length(strs) : 0;
    if (texts1.size() < characters && !shortGridLogged_) {
        shortGridLogged_ = true;
        engine::log::Warn(
            "Stage67: the grid \"dfg\" has {} cells for {} characters; the rest "
            "are not shown",
            texts1.size(), characters);
    }
    Board().Reset();
}

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr float kCellStep = 112;
constexpr engine::Vec2 kCellSize{100, 100};
constexpr float kGridY = -290;
constexpr float kSlotY = 60;
constexpr float kSlotStep = 140;
constexpr engine::Vec2 kSlotSize{120, 120};

struct Picture {
    const char* name;
    const char* sprite;
    engine::Vec2 pos;
    const char* character;
};

// The immortals and the sea give two of the four characters; the boat is a decoy.
constexpr std::array<Picture, 3> kPictures{{
    {"shenxian", "Stage67/shenxian", {-220, 250}, "仙"},
    {"dahai", "Stage67/dahai", {0, 250}, "海"},
    {"chuan", "Stage67/chuan", {220, 250}, "船"},
}};

void AddPictures(engine::Object* ui, Stage67* stage) {
    for (const Picture& p : kPictures) {
        auto* picture = kit::AddImage(ui, p.name, p.sprite, p.pos)
                            ->gameObject()
                            ->AddComponent<engine::Button>();
        picture->onClick.AddListener(stage, &Stage67::EnterTu, std::string(p.character));
    }
}

void AddSlots(engine::Object* ui, Stage67* stage) {
    for (int i = 0; i < 4; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * kSlotStep;
        engine::Object* slot =
            kit::AddDecoration(ui, "slot" + std::to_string(i + 1), "Stage67/slot", {x, kSlotY})
                ->gameObject();
        stage->texts[static_cast<size_t>(i)] =
            kit::AddText(slot, "Word", "", {}, 64, kit::color::kInk, kSlotSize);
    }
}

// The 24 cells under "dfg", in grid order, showing the tiles.
void AddGrid(engine::Object* ui, Stage67* stage) {
    engine::Object* grid =
        kit::AddGroup(ui, "dfg", {0, kGridY}, {kColumns * kCellStep, kRows * kCellStep});
    std::vector<engine::Ref<engine::Text>> cells;
    for (int k = 0; k < kColumns * kRows; ++k) {
        const int row = k / kColumns, column = k % kColumns;
        const engine::Vec2 pos{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCellStep,
                               ((kRows - 1) / 2.0f - static_cast<float>(row)) * kCellStep};
        engine::Button* cell = kit::AddButton(grid, "cell" + std::to_string(k + 1), "", pos,
                                              kCellSize, "Stage67/cell");
        engine::Text* label = kit::LabelOf(cell);
        label->fontSize = 52;
        cell->onClick.AddListener(stage, &Stage67::Enter, label);
        cells.emplace_back(label);
    }
    FourSlotBoard(std::move(cells), {}, Stage67::kTiles).Refill();
}

void BuildStage67(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.6f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage67Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "看图猜一个四字成语", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "点图片或下面的字，填满四格", {0, 360}, kit::kSmallSize);

    auto* stage = frame.Add<Stage67>();
    AddPictures(ui, stage);
    AddSlots(ui, stage);
    AddGrid(ui, stage);
}

}  // namespace

QT_REGISTER_STAGE(67, BuildStage67);

}  // namespace stages
