#include "stages/051-100/stage_067.h"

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
    if (std::optional<std::string> word = TapCharacter(Board(), str)) Judge(*word);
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
    texts1 = FindTiles(strs, shortGridLogged_, "Stage67");
    Board().Reset();
}

namespace {

const BoardLayout kLayout{.cellSprite = "Stage67/cell",
                          .slotSprite = "Stage67/slot",
                          .gridY = -290,
                          .slotY = 60};

// The immortals and the sea give two of the four characters; the boat is a decoy.
constexpr std::array<CharacterPicture, 3> kPictures{{
    {"shenxian", "Stage67/shenxian", {-220, 250}, "仙"},
    {"dahai", "Stage67/dahai", {0, 250}, "海"},
    {"chuan", "Stage67/chuan", {220, 250}, "船"},
}};

void BuildStage67(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.6f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage67Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "看图猜一个四字成语", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "Tip", "点图片或下面的字，填满四格", {0, 360}, kit::kSmallSize);

    auto* stage = frame.Add<Stage67>();
    AddCharacterPictures(ui, kPictures, stage, &Stage67::EnterTu);
    stage->texts = AddAnswerSlots(ui, kLayout);
    AddTileGrid(ui, kLayout, Stage67::kTiles, stage, &Stage67::Enter);
}

}  // namespace

QT_REGISTER_STAGE(67, BuildStage67);

}  // namespace stages
