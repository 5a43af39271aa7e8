/*
 * Runs a nine-reel machine in which the random draw cannot win; the strength of the shake decides.
 * A shake or the button clears Lock and starts IL, which spends a spin, redraws the reels for a
 * while and then passes, sets Lock again or, with no spins left, gives the wrong verdict. The
 * reels are stored row by row, and the winning row relies on that order.
 */
#include "stages/101-147/stage_110.h"

namespace stages {

Stage110::Stage110() {
    RegisterRoutine("IL", &Stage110::IL);
}

void Stage110::Start() {
    // The symbol table is read from the first reels before a spin changes them, so reel k must
    // start on symbol k.
    for (int i = 0; i < kSymbols && i < static_cast<int>(images.size()); ++i)
        if (images[i]) sprites[i] = images[i]->sprite();
}

void Stage110::Update() {
    // Not measuring during a spin keeps shake.d_y at the last reading before it, which IL judges
    // at the end.
    if (!Lock) return;
    if (shake.Update()) {
        Lock = false;
        StartCoroutine("IL");
    }
}

void Stage110::OnClick() {
    if (!Lock) return;
    Lock = false;
    StartCoroutine("IL");
}

void Stage110::ShowSpinsLeft() {
    if (text) text->text = "x" + std::to_string(number);
}

// Every reel gets a random symbol; the third reel of a row never gets the jackpot.
void Stage110::DrawReels() {
    engine::Random& random = engine::Engine::Get().services().random();
    for (size_t k = 0; k < images.size(); ++k) {
        // The upper bound is excluded, so reels 2, 5 and 8 stop short of kJackpot and no row can
        // show three by chance.
        const int choices = (k + 1) % 3 == 0 ? kJackpot : kSymbols;
        if (images[k]) images[k]->SetSprite(sprites[random.Range(0, choices)]);
    }
}

engine::Routine Stage110::IL() {
    --number;
    ShowSpinsLeft();
    for (int frame = 0; frame < kReelFrames; ++frame) {
        DrawReels();
        co_await engine::WaitForSeconds(kReelStep);
    }
    // Tested before the spins left, so the last spin can still win. Indices 3 to 5 are the middle
    // row, the one on the line.
    if (shake.d_y >= kWinningRise) {
        for (size_t k = 3; k < 6 && k < images.size(); ++k)
            if (images[k]) images[k]->SetSprite(sprites[kJackpot]);
        PassVerdict();
    } else if (number != 0) {
        Lock = true;
    } else {
        WrongVerdict();
    }
}

void Stage110::ResetAfterWrong() {
    Lock = true;
    number = kSpins;
    ShowSpinsLeft();
}

namespace {

constexpr int kReels = 9;
constexpr float kReelSize = 150;
constexpr float kReelGap = 20;
constexpr float kMachineY = 90;

void BuildStage110(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.9f, 0});
    engine::Object* ui = kit::AddCanvas("Stage110Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "转出一排三个「7」！", {0, 430}, kit::kHeadingSize);

    kit::AddDecoration(ui, "machine", "Stage110/machine", {0, kMachineY});
    kit::AddDecoration(ui, "line", "Stage110/line", {0, kMachineY});

    auto* stage = frame.Add<Stage110>();
    // At the start the first six reels show the six symbols, the jackpot last.
    for (int k = 0; k < kReels; ++k) {
        const float x = (k % 3 - 1) * (kReelSize + kReelGap);
        const float y = kMachineY + (1 - k / 3) * (kReelSize + kReelGap);
        const std::string symbol = "Stage110/symbol" + std::to_string(k % Stage110::kSymbols);
        stage->images.emplace_back(kit::AddDecoration(ui, "reel" + std::to_string(k), symbol,
                                                      {x, y}, {kReelSize, kReelSize}));
    }

    stage->text = kit::AddText(ui, "text", "x5", {0, -250}, kit::kHeadingSize,
                               kit::color::kInk, {300, 80});
    kit::AddButton(ui, "spin", "转动", {0, -380}, {280, 130})
        ->onClick.AddListener(stage, &Stage110::OnClick);
}

}  // namespace

QT_REGISTER_STAGE(110, BuildStage110);

}  // namespace stages
