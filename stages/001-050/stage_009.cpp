/*
 * Builds a card-matching stage against a clock, in two separate implementations that share the
 * fruit table, the card layout and the building helpers. In the first, StageCommen::Btn records
 * the names of two tapped cards in the static StageMoudel, and Stage9::Update compares them, runs
 * the clock and reaches the verdict. In the second, each card hands its face straight to
 * Stage9Chongxie::Enter, which judges at once, while FixedUpdate and the delayed TimeChange drive
 * the clock. After a wrong outcome the first reloads the stage; the second resets its fields and
 * hides the faces in place.
 */
#include "stages/001-050/stage_009.h"

#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/base/process_reset.h"
#include "shell/base/scene_catalog.h"
#include "shell/base/scene_kit.h"
#include "stages/common/stage_contract.h"
#include "stages/common/stage_kit.h"
#include "stages/common/stage_registry.h"

namespace stages {

namespace {

// Runs during static initialization; the variable exists only to make the lambda run.
[[maybe_unused]] const bool kStageMoudelResets = [] {
    game::AddProcessResetHook(&StageMoudel::Reset);
    return true;
}();

constexpr float kStage9PassDelay = 1.5f;
constexpr float kStage9WrongDelay = 1;
constexpr float kChongxieWinDelay = 0.5f;
constexpr float kTick = 1;  // seconds between the second implementation's clock ticks

std::string SecondsText(int seconds) {
    return fmt::format("{}秒", seconds);
}

void SetShown(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void StageMoudel::Reset() {
    one = two = true;
    onestr.clear();
    twostr.clear();
}

// ---- first implementation

Stage9::Stage9() {
    RegisterMethod("Succed", &Stage9::Succed);
    RegisterMethod("Loser", &Stage9::Loser);
}

// Both cards of a pair map to the same number, counted from 1, which leaves 0 free for PairOf to
// mean no card.
void Stage9::Start() {
    StageNine["one_a"] = StageNine["one_b"] = 1;
    StageNine["two_a"] = StageNine["two_b"] = 2;
    StageNine["there_a"] = StageNine["there_b"] = 3;
    StageNine["four_a"] = StageNine["four_b"] = 4;
    StageNine["five_a"] = StageNine["five_b"] = 5;
}

int Stage9::PairOf(const std::string& card) const {
    // find leaves the map unchanged for an unknown name, where operator[] would add an entry.
    auto it = StageNine.find(card);
    return it == StageNine.end() ? 0 : it->second;
}

engine::Object* Stage9::PictureOf(int pair) const {
    switch (pair) {
        case 1:
            return one.get();
        case 2:
            return two.get();
        case 3:
            return there.get();
        case 4:
            return four.get();
        case 5:
            return five.get();
        default:
            return nullptr;
    }
}

// The picture's own active flag is the only record of a found pair, so hiding a picture would make
// its cards pickable again.
bool Stage9::IsFound(const std::string& card) const {
    const engine::Object* picture = PictureOf(PairOf(card));
    return picture && picture->activeSelf();
}

// The clock is checked before the picks and the pass, so if the fifth match is judged in the frame
// where time reaches zero, the timeout wins. Once over is set, no further verdict is announced.
void Stage9::Update() {
    time -= static_cast<float>(engine::GetTime().deltaTime);
    // Rounding up shows 4.2 s as 5秒 and 0.3 s as 1秒, so 0秒 appears only once the time is gone.
    if (!over && txt) txt->text = time > 0 ? SecondsText(static_cast<int>(std::ceil(time))) : "0秒";

    if (time <= 0 && !over) {
        WrongTryCount(*this);
        over = true;
        AnnounceWrong(*this, rong.get(), kStage9WrongDelay, "Loser");
    }

    if (!StageMoudel::one && !StageMoudel::two) {
        const int first = PairOf(StageMoudel::onestr);
        const int second = PairOf(StageMoudel::twostr);
        // "one_a" and "one_b" both give 1 and match. Two unknown names would both give 0 and look
        // equal, hence the second test.
        if (first == second && first != 0) {
            ++num;
            SetShown(PictureOf(first), true);
            // Left taken, the same two picks would be counted as another match in the next frame.
            StageMoudel::one = StageMoudel::two = true;
        } else if (!over) {
            if (first == 0 || second == 0)
                engine::log::Warn("Stage9: picked '{}' and '{}', not both among the ten cards",
                                  StageMoudel::onestr, StageMoudel::twostr);
            over = true;
            AnnounceWrong(*this, rong.get(), kStage9WrongDelay, "Loser");
        }
    }

    if (num >= 5 && !over) {
        // num stays at 5, so without this flag the pass would be announced again in every frame.
        over = true;
        if (txt) txt->text = "过关";
        AnnouncePass(*this, yes.get(), kStage9PassDelay);
    }
}

void Stage9::Succed() {
    PassReport(*this);
    StageMoudel::one = StageMoudel::two = true;
    StageMoudel::onestr.clear();
    StageMoudel::twostr.clear();
}

void Stage9::Loser() {
    time = kSeconds;
    // The picks are static and outlive this component: left taken, they would be judged by the
    // reloaded stage's Update. The names may stay, since they are read only after new picks have
    // overwritten them.
    StageMoudel::one = StageMoudel::two = true;
    StageRestart(*this, path);
    if (rong) rong->SetActive(false);
}

// The object's name serves as the card's key, so it must be one of the names in StageNine. With
// both picks taken neither branch runs, and the tap is dropped until the picks are freed.
void StageCommen::Btn() {
    const std::string& card = gameObject()->name();
    engine::Object* bg = engine::Find("bg");
    const Stage9* stage = bg ? bg->GetComponent<Stage9>() : nullptr;
    // A found pair, or the first pick tapped again, would match itself.
    if (stage && stage->IsFound(card)) return;
    if (StageMoudel::one) {
        StageMoudel::onestr = card;
        StageMoudel::one = false;
    } else if (StageMoudel::two) {
        if (card == StageMoudel::onestr) return;
        StageMoudel::twostr = card;
        StageMoudel::two = false;
    }
}

// ---- second implementation

Stage9Chongxie::Stage9Chongxie() {
    RegisterMethod("TimeChange", &Stage9Chongxie::TimeChange);
    RegisterMethod("Rong", &Stage9Chongxie::Rong);
    RegisterMethod("Win", &Stage9Chongxie::Win);
    RegisterMethod("Succed", &Stage9Chongxie::Succed);
}

void Stage9Chongxie::Start() {
    if (time) time->text = SecondsText(kSeconds);
}

void Stage9Chongxie::ShowTime() {
    if (time) time->text = SecondsText(numTime);
}

// Lock1 stays closed while a tick is pending, so at most one TimeChange is scheduled however many
// fixed steps pass in that second.
void Stage9Chongxie::FixedUpdate() {
    if (Lock1 && Lock2) {
        Lock1 = false;
        Invoke("TimeChange", kTick);
    }
}

void Stage9Chongxie::TimeChange() {
    // Opened even when the clock has been stopped; otherwise a tick pending at the stop would
    // leave Lock1 closed and the clock could not run again.
    Lock1 = true;
    if (!Lock2) return;
    if (numTime > 0) --numTime;
    // The fifth tick takes numTime from 1 to 0 and sets it back to 5 before ShowTime, so the text
    // goes from 1秒 to 5秒 without showing 0秒.
    if (numTime <= 0) {
        Lock2 = false;
        numTime = kSeconds;
        num = 0;
        image3 = nullptr;
        if (image2) {
            image2->gameObject()->SetActive(true);
            AnnounceWrong(*this, image2->gameObject());
        }
    }
    ShowTime();
}

// The first tap stores its face in image3; a tap on another card is compared with it, and image3
// is emptied whether they match or not. Lock2 is set before the checks, so even a tap that picks
// nothing starts the clock.
void Stage9Chongxie::Enter(engine::Image* ima) {
    Lock2 = true;
    if (!ima || ima->gameObject()->activeSelf()) return;
    if (!image3) {
        image3 = ima;
        return;
    }
    if (image3.get() == ima) return;
    // Both faces of a pair bear one name, such as "face_one", so the same card has to be ruled out
    // by pointer first.
    if (image3->gameObject()->name() == ima->gameObject()->name()) {
        image3->gameObject()->SetActive(true);
        ima->gameObject()->SetActive(true);
        image3 = nullptr;
        if (++num == 5) {
            // With Lock2 closed, a tick that is still pending returns without counting down.
            Lock1 = Lock2 = false;
            Invoke("Win", kChongxieWinDelay);
        }
        return;
    }
    // The clock stops at five seconds until the next tap, and num returns to 0 to agree with Rong,
    // which hides the found faces.
    Lock2 = false;
    image3 = nullptr;
    numTime = kSeconds;
    ShowTime();
    num = 0;
    WrongTryCount(*this);
    AnnounceWrong(*this, image2 ? image2->gameObject() : nullptr);
}

// Enter ignores a card whose face is active, so hiding the faces is what makes the cards playable
// again.
void Stage9Chongxie::Rong() {
    for (const auto& face : images)
        if (face) face->gameObject()->SetActive(false);
    if (image2) image2->gameObject()->SetActive(false);
}

void Stage9Chongxie::Win() {
    AnnouncePass(*this, image1 ? image1->gameObject() : nullptr);
}

void Stage9Chongxie::Succed() {
    PassReport(*this);
}

// ---- scenes

namespace {

struct Fruit {
    const char* pair;  // the cards are pair + "_a" and pair + "_b"
    const char* label;
    engine::Color color;
};

// The order must match the pictures array in BuildStage9, which is filled by the same index, and
// each pair name must match the keys set in Stage9::Start.
constexpr std::array<Fruit, 5> kFruits{{
    {"one", "苹果", {0.90f, 0.30f, 0.28f}},
    {"two", "香蕉", {0.98f, 0.85f, 0.30f}},
    {"there", "葡萄", {0.58f, 0.38f, 0.75f}},
    {"four", "西瓜", {0.35f, 0.72f, 0.38f}},
    {"five", "草莓", {0.96f, 0.50f, 0.62f}},
}};

// Where the cards lie: two rows of five, the pairs mixed.
constexpr std::array<const char*, 10> kCardOrder{"one_a", "there_a", "five_a", "two_a",  "four_a",
                                                 "two_b", "four_b",  "one_b",  "five_b", "there_b"};
constexpr engine::Vec2 kCardSize{128, 220};
constexpr float kQuestionY = 430;
constexpr float kClockY = 330;

// The index runs along the upper row and then the lower one: 0 gives (-276, 70), 4 gives (276, 70)
// and 7 gives (0, -180). The step of 138 leaves a gap of 10 between cards 128 wide.
engine::Vec2 CardPosition(size_t i) {
    return {-276.0f + 138.0f * static_cast<float>(i % 5), i < 5 ? 70.0f : -180.0f};
}

// The length test allows exactly two characters after the pair name, so "two_a" fits "two". The
// result points into kFruits, which lets callers compare addresses; it is null for a name that
// fits no pair.
const Fruit* FruitOf(const std::string& card) {
    for (const Fruit& f : kFruits)
        if (card.rfind(f.pair, 0) == 0 && card.size() == std::string(f.pair).size() + 2) return &f;
    return nullptr;
}

void DescribePictures() {
    for (const Fruit& f : kFruits)
        kit::Placeholder(std::string("Stage9/") + f.pair, f.color, f.label, {128, 220});
    kit::Placeholder("Stage9/found", {0.80f, 0.93f, 0.78f}, "配对", {128, 220});
}

// The ten cards under `parent`, in kCardOrder.
std::array<engine::Button*, 10> AddCards(engine::Object* parent) {
    std::array<engine::Button*, 10> cards{};
    for (size_t i = 0; i < kCardOrder.size(); ++i) {
        const Fruit* fruit = FruitOf(kCardOrder[i]);
        // fruit is used without a null check, so each name in kCardOrder must be built from a pair
        // in kFruits.
        cards[i] = kit::AddButton(parent, kCardOrder[i], "", CardPosition(i), kCardSize,
                                  std::string("Stage9/") + fruit->pair);
    }
    return cards;
}

void AddTexts(engine::Object* ui, const std::string& question, engine::Text** clock) {
    kit::AddText(ui, "Question", question, {0, kQuestionY}, kit::kHeadingSize);
    *clock = kit::AddText(ui, "txt", SecondsText(5), {0, kClockY}, kit::kTitleSize);
}

void BuildStage9(engine::Scene&) {
    DescribePictures();
    StageFrame frame = BuildStageFrame("", {0, -4.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage9Canvas", kit::kOrderStageUI);
    auto* stage = frame.root->AddComponent<Stage9>();
    engine::Text* clock = nullptr;
    AddTexts(ui, "5秒内把相同的水果两两配对！", &clock);
    stage->txt = clock;
    stage->yes = frame.tick;
    stage->rong = frame.cross;

    for (engine::Button* card : AddCards(ui)) {
        auto* comment = card->gameObject()->AddComponent<StageCommen>();
        card->onClick.AddListener(comment, &StageCommen::Btn);
    }
    // A found pair's picture lies over both its cards; taps go through to them.
    engine::Ref<engine::Object>* pictures[] = {&stage->one, &stage->two, &stage->there,
                                               &stage->four, &stage->five};
    for (size_t p = 0; p < kFruits.size(); ++p) {
        // The group sits at the canvas origin, so CardPosition places its children exactly where
        // the cards lie.
        engine::Object* picture = kit::AddGroup(ui, kFruits[p].pair, {}, {10, 10});
        for (size_t i = 0; i < kCardOrder.size(); ++i) {
            // Each group gets two images: for "one" they are indexes 0 and 7, at (-276, 70) and
            // (0, -180).
            if (FruitOf(kCardOrder[i]) != &kFruits[p]) continue;
            kit::AddImage(picture, std::string("found_") + kCardOrder[i], "Stage9/found",
                          CardPosition(i), kCardSize)
                ->raycastTarget = false;
        }
        // Must start inactive, because IsFound takes an active picture as a found pair and Btn
        // would refuse its cards.
        picture->SetActive(false);
        *pictures[p] = picture;
    }
}

engine::Image* AddMarkImage(engine::Object* canvas, const std::string& name,
                            const std::string& sprite, engine::Vec2 pos) {
    engine::Image* mark = kit::AddImage(canvas, name, sprite, pos, {160, 160});
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    return mark;
}

}  // namespace

void BuildStage9Chongxie(engine::Scene&) {
    DescribePictures();
    StageFrame frame = BuildStageFrame();
    engine::Object* ui = kit::AddCanvas("Stage9Canvas", kit::kOrderStageUI);
    auto* stage = frame.root->AddComponent<Stage9Chongxie>();
    engine::Text* clock = nullptr;
    AddTexts(ui, "5秒内把相同的水果两两配对！", &clock);
    stage->time = clock;

    // The vector starts with five empty references; clearing it first leaves just the ten faces
    // added below, one for each card.
    stage->images.clear();
    for (engine::Button* card : AddCards(ui)) {
        const Fruit* fruit = FruitOf(card->gameObject()->name());
        // The face of a found card; both faces of a pair share the pair's name.
        engine::Image* face = kit::AddImage(card->gameObject(), std::string("face_") + fruit->pair,
                                            "Stage9/found", {}, kCardSize);
        face->raycastTarget = false;
        // An active face means a found card to Enter, so a face left visible here could not be
        // picked.
        face->gameObject()->SetActive(false);
        stage->images.push_back(face);
        // The face is bound to the listener, so Enter receives it directly and needs no lookup by
        // card name.
        card->onClick.AddListener(stage, &Stage9Chongxie::Enter, face);
    }
    // This implementation's marks are images of their own.
    engine::Object* marks = kit::AddCanvas("Stage9Marks", kit::kOrderMarks);
    stage->image1 = AddMarkImage(marks, "image1", "Stage/tick", {0, -400});
    stage->image2 = AddMarkImage(marks, "image2", "Stage/cross", {0, -400});
}

namespace {

[[maybe_unused]] const bool kChongxieRegistered = [] {
    // Registered by scene name during static initialization, apart from the numbered stage, which
    // uses BuildStage9.
    shell::RegisterScene(kStage9ChongxieScene, BuildStage9Chongxie);
    return true;
}();

}  // namespace

QT_REGISTER_STAGE(9, BuildStage9);

}  // namespace stages
