#include "stages/001-050/stage_009.h"

namespace stages {

QT_REGISTER_PROCESS_RESET(&StageMoudel::Reset);

namespace {

constexpr float kChongxieWinDelay = 0.5f;
constexpr float kTick = 1;  // seconds between the second implementation's clock ticks

std::string SecondsText(int seconds) {
    return fmt::format("{}秒", seconds);
}

void SetShown(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

// ---- first implementation

void Stage9::Start() {
    StageNine["one_a"] = StageNine["one_b"] = 1;
    StageNine["two_a"] = StageNine["two_b"] = 2;
    StageNine["there_a"] = StageNine["there_b"] = 3;
    StageNine["four_a"] = StageNine["four_b"] = 4;
    StageNine["five_a"] = StageNine["five_b"] = 5;
}

int Stage9::PairOf(const std::string& card) const {
    auto it = StageNine.find(card);
    return it == StageNine.end() ? 0 : it->second;
}

engine::Object* Stage9::PictureOf(int pair) const {
    static constexpr engine::Ref<engine::Object> Stage9::*kPictures[] = {
        &Stage9::one, &Stage9::two, &Stage9::there, &Stage9::four, &Stage9::five};
    return pair >= 1 && pair <= 5 ? (this->*kPictures[pair - 1]).get() : nullptr;
}

bool Stage9::IsFound(const std::string& card) const {
    const engine::Object* picture = PictureOf(PairOf(card));
    return picture && picture->activeSelf();
}

void Stage9::Update() {
    time -= static_cast<float>(engine::GetTime().deltaTime);
    if (!over && txt) txt->text = time > 0 ? SecondsText(static_cast<int>(std::ceil(time))) : "0秒";

    if (time <= 0 && !over) {
        WrongTryCount(*this);  // the time-out counts at once, a wrong pair never
        over = true;
        WrongVerdict();
    }

    if (!StageMoudel::one && !StageMoudel::two) {
        const int first = PairOf(StageMoudel::onestr);
        const int second = PairOf(StageMoudel::twostr);
        if (first == second && first != 0) {
            ++num;
            SetShown(PictureOf(first), true);
            StageMoudel::one = StageMoudel::two = true;
        } else if (!over) {
            if (first == 0 || second == 0)
                engine::log::Warn("Stage9: picked '{}' and '{}', not both among the ten cards",
                                  StageMoudel::onestr, StageMoudel::twostr);
            over = true;
            WrongVerdict();
        }
    }

    if (num >= 5 && !over) {
        over = true;
        if (txt) txt->text = "过关";
        PassVerdict();
    }
}

// The picks are freed but keep their names; the cross goes with the old copy.
void Stage9::ResetAfterWrong() {
    time = kSeconds;
    StageMoudel::one = StageMoudel::two = true;
    if (rong) rong->SetActive(false);
}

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
    RegisterMethod("Win", &Stage9Chongxie::Win);
}

void Stage9Chongxie::Start() {
    if (time) time->text = SecondsText(kSeconds);
}

void Stage9Chongxie::ShowTime() {
    if (time) time->text = SecondsText(numTime);
}

void Stage9Chongxie::FixedUpdate() {
    if (Lock1 && Lock2) {
        Lock1 = false;
        Invoke("TimeChange", kTick);
    }
}

void Stage9Chongxie::TimeChange() {
    Lock1 = true;
    if (!Lock2) return;
    if (numTime > 0) --numTime;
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

void Stage9Chongxie::Enter(engine::Image* ima) {
    Lock2 = true;
    if (!ima || ima->gameObject()->activeSelf()) return;
    if (!image3) {
        image3 = ima;
        return;
    }
    if (image3.get() == ima) return;
    if (image3->gameObject()->name() == ima->gameObject()->name()) {
        image3->gameObject()->SetActive(true);
        ima->gameObject()->SetActive(true);
        image3 = nullptr;
        if (++num == 5) {
            Lock1 = Lock2 = false;
            Invoke("Win", kChongxieWinDelay);
        }
        return;
    }
    Lock2 = false;
    image3 = nullptr;
    numTime = kSeconds;
    ShowTime();
    num = 0;
    WrongTryCount(*this);
    AnnounceWrong(*this, image2 ? image2->gameObject() : nullptr);
}

void Stage9Chongxie::ResetAfterWrong() {
    for (const auto& face : images)
        if (face) face->gameObject()->SetActive(false);
    if (image2) image2->gameObject()->SetActive(false);
}

void Stage9Chongxie::Win() {
    AnnouncePass(*this, image1 ? image1->gameObject() : nullptr);
}

// ---- scenes

namespace {

// The pairs; each names its cards (pair + "_a", pair + "_b") and its sprite under Stage9/.
constexpr std::array<const char*, 5> kPairs{"one", "two", "there", "four", "five"};

// Where the cards lie: two rows of five, the pairs mixed.
constexpr std::array<const char*, 10> kCardOrder{"one_a", "there_a", "five_a", "two_a",  "four_a",
                                                 "two_b", "four_b",  "one_b",  "five_b", "there_b"};
constexpr engine::Vec2 kCardSize{128, 220};
constexpr float kQuestionY = 430;
constexpr float kClockY = 330;

engine::Vec2 CardPosition(size_t i) {
    return {-276.0f + 138.0f * static_cast<float>(i % 5), i < 5 ? 70.0f : -180.0f};
}

// The pair of a card of kCardOrder.
std::string PairOfCard(const std::string& card) {
    return card.substr(0, card.size() - 2);
}

// The ten cards under `parent`, in kCardOrder.
std::array<engine::Button*, 10> AddCards(engine::Object* parent) {
    std::array<engine::Button*, 10> cards{};
    for (size_t i = 0; i < kCardOrder.size(); ++i)
        cards[i] = kit::AddButton(parent, kCardOrder[i], "", CardPosition(i), kCardSize,
                                  "Stage9/" + PairOfCard(kCardOrder[i]));
    return cards;
}

engine::Text* AddTexts(engine::Object* ui) {
    kit::AddText(ui, "Question", "5秒内把相同的水果两两配对！", {0, kQuestionY}, kit::kHeadingSize);
    return kit::AddText(ui, "txt", SecondsText(5), {0, kClockY}, kit::kTitleSize);
}

void BuildStage9(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, -4.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage9Canvas", kit::kOrderStageUI);
    auto* stage = frame.Add<Stage9>();
    stage->txt = AddTexts(ui);

    for (engine::Button* card : AddCards(ui)) {
        auto* comment = card->gameObject()->AddComponent<StageCommen>();
        card->onClick.AddListener(comment, &StageCommen::Btn);
    }
    // A found pair's picture lies over both its cards; taps go through to them.
    engine::Ref<engine::Object>* pictures[] = {&stage->one, &stage->two, &stage->there,
                                               &stage->four, &stage->five};
    for (size_t p = 0; p < kPairs.size(); ++p) {
        engine::Object* picture = kit::AddGroup(ui, kPairs[p], {}, {10, 10});
        for (size_t i = 0; i < kCardOrder.size(); ++i) {
            if (PairOfCard(kCardOrder[i]) != kPairs[p]) continue;
            kit::AddDecoration(picture, std::string("found_") + kCardOrder[i], "Stage9/found",
                               CardPosition(i));
        }
        picture->SetActive(false);
        *pictures[p] = picture;
    }
}

engine::Image* AddMarkImage(engine::Object* canvas, const std::string& name,
                            const std::string& sprite, engine::Vec2 pos) {
    engine::Image* mark = kit::AddDecoration(canvas, name, sprite, pos);
    mark->gameObject()->SetActive(false);
    return mark;
}

}  // namespace

void BuildStage9Chongxie(engine::Scene&) {
    StageFrame frame = BuildStageFrame();
    engine::Object* ui = kit::AddCanvas("Stage9Canvas", kit::kOrderStageUI);
    auto* stage = frame.Add<Stage9Chongxie>();
    stage->time = AddTexts(ui);

    stage->images.clear();
    for (engine::Button* card : AddCards(ui)) {
        // The face of a found card; both faces of a pair share the pair's name.
        engine::Image* face = kit::AddDecoration(
            card->gameObject(), "face_" + PairOfCard(card->gameObject()->name()), "Stage9/found");
        face->gameObject()->SetActive(false);
        stage->images.push_back(face);
        card->onClick.AddListener(stage, &Stage9Chongxie::Enter, face);
    }
    // This implementation's marks are images of their own.
    engine::Object* marks = kit::AddCanvas("Stage9Marks", kit::kOrderMarks);
    stage->image1 = AddMarkImage(marks, "image1", "Stage/tick", {0, -400});
    stage->image2 = AddMarkImage(marks, "image2", "Stage/cross", {0, -400});
}

QT_REGISTER_STAGE(9, BuildStage9);
QT_REGISTER_SCENE(kStage9ChongxieScene, BuildStage9Chongxie);

}  // namespace stages
