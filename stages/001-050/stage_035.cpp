#include "stages/001-050/stage_035.h"

#include <fmt/format.h>
#include <algorithm>

namespace stages {

namespace {

constexpr const char* kZero = "00";

bool Shows(const engine::Ref<engine::Text>& text, std::string_view shown) {
    return text && text->text == shown;
}

bool Active(const engine::Object* mark) {
    return mark && mark->activeSelf();
}

void HideAll(const Stage35MarkList& marks) {
    for (const auto& mark : marks)
        if (mark) mark->SetActive(false);
}

// The counter moved by `value`, kept within 0..99.
int Count(int num, int value) {
    return std::clamp(num + value, 0, 99);
}

// The counter as its display shows it: two digits.
std::string Display(int num) {
    return fmt::format("{:02}", num);
}

}  // namespace

// ---- Sta35

void Sta35::JiaJian(int value) {
    if (imge && imge->activeSelf()) return;
    num = Count(num, value);
    if (text) text->text = Display(num);
}

void Sta35::Right(engine::Object* mark) {
    if (!mark || Active(mark)) return;
    ++number;
    mark->SetActive(true);
}

void Sta35::Ling(engine::Object* mark) {
    if (!mark || Active(mark) || !Shows(text, kZero)) return;
    ++number;
    mark->SetActive(true);
    engine::log::Info("{}", number);
}

void Sta35::Rong() {
    WrongVerdict();
}

void Sta35::Enter() {
    if (number == static_cast<int>(kStage35Marks)) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

void Sta35::ResetAfterWrong() {
    HideAll(marks);
    number = 0;
}

// ---- Stage35

// Adds the button's own amount, as Sta35 does: were every button to add 1, the display could
// never come back to "00" after the first press.
void Stage35::JiaJian(int value) {
    engine::log::Info("1");
    num = Count(num, value);
    if (text) text->text = Display(num);
}

void Stage35::Right(engine::Object* mark) {
    if (mark) mark->SetActive(true);
}

void Stage35::Ling(engine::Object* mark) {
    if (mark && Shows(text, kZero)) mark->SetActive(true);
}

void Stage35::Rong() {
    WrongVerdict();
}

void Stage35::Enter() {
    const auto shown = std::count_if(marks.begin(), marks.end(),
                                     [](const auto& mark) { return Active(mark.get()); });
    if (shown == static_cast<long>(kStage35Marks)) PassVerdict();
}

void Stage35::ResetAfterWrong() {
    HideAll(marks);
}

namespace {

// Things in the picture, at canvas pixels from its centre.
struct Thing {
    const char* name;
    engine::Vec2 at;

    std::string sprite() const { return std::string("Stage35/") + name; }
};

// The four zeros in the picture, and things that are no zeros.
constexpr std::array<Thing, 4> kZeros{{
    {"donut", {-200, 140}},
    {"egg", {210, 130}},
    {"tyre", {-200, -125}},
    {"ring", {205, -125}},
}};
constexpr std::array<Thing, 3> kOthers{{
    {"banana", {0, 170}},
    {"book", {10, -10}},
    {"pencil", {0, -165}},
}};

struct Step {
    const char* name;
    const char* label;
    int value;
};
constexpr std::array<Step, 4> kSteps{{
    {"minus10", "-10", -10},
    {"minus1", "-1", -1},
    {"plus1", "+1", 1},
    {"plus10", "+10", 10},
}};

constexpr engine::Vec2 kStepSize{150, 100};
constexpr const char* kCounterSprite = "Stage35/counter";

// A find mark: a ring a little larger than the zero it marks, hidden until found.
engine::Object* AddMark(engine::Object* spot, size_t index, const std::string& spotSprite) {
    const engine::Vec2 size = kit::SpriteSize(spotSprite) + engine::Vec2{40, 40};
    engine::Object* mark =
        kit::AddDecoration(spot, "mark" + std::to_string(index + 1), "Stage35/found", {}, size)
            ->gameObject();
    mark->SetActive(false);
    return mark;
}

// Both forms share the scene; only the component that judges differs.
template <class S>
S* BuildZeros() {
    StageFrame frame = BuildStageFrame("", {0, 1.2f, 0});
    engine::Object* ui = kit::AddCanvas("Stage35Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "这里藏着5个“0”，全找出来！", {0, 430}, kit::kHeadingSize);
    kit::AddText(ui, "HowTo", "找齐了再按确定", {0, 370}, kit::kSmallSize);
    auto* stage = frame.Add<S>();

    // A tap on the picture beside the zeros is wrong.
    engine::Object* picture =
        kit::AddImage(ui, "picture", "Stage35/picture", {0, 90})->gameObject();
    picture->AddComponent<engine::Button>()->onClick.AddListener(stage, &S::Rong);
    for (const Thing& other : kOthers)
        kit::AddDecoration(picture, other.name, other.sprite(), other.at);
    for (size_t i = 0; i < kZeros.size(); ++i) {
        engine::Object* spot =
            kit::AddImage(picture, kZeros[i].name, kZeros[i].sprite(), kZeros[i].at)->gameObject();
        stage->marks[i] = AddMark(spot, i, kZeros[i].sprite());
        spot->AddComponent<engine::Button>()->onClick.AddListener(stage, &S::Right,
                                                                  stage->marks[i].get());
    }

    // The counter under the picture: its display is the fifth zero.
    engine::Object* counter = kit::AddImage(ui, "counter", kCounterSprite, {0, -250})->gameObject();
    stage->text = kit::AddText(counter, "text", Display(0), {}, 80, kit::color::kLight,
                               kit::SpriteSize(kCounterSprite));
    const size_t fifth = kZeros.size();
    stage->marks[fifth] = AddMark(counter, fifth, kCounterSprite);
    counter->AddComponent<engine::Button>()->onClick.AddListener(stage, &S::Ling,
                                                                 stage->marks[fifth].get());
    for (size_t i = 0; i < kSteps.size(); ++i) {
        const engine::Vec2 at{-255 + 170 * static_cast<float>(i), -390};
        kit::AddButton(ui, kSteps[i].name, kSteps[i].label, at, kStepSize)
            ->onClick.AddListener(stage, &S::JiaJian, kSteps[i].value);
    }
    kit::AddButton(ui, "ok", "确定", {0, -530})->onClick.AddListener(stage, &S::Enter);
    return stage;
}

void BuildSta35(engine::Scene&) {
    auto* stage = BuildZeros<Sta35>();
    stage->imge = stage->yes;
}

}  // namespace

void BuildStage35(engine::Scene&) {
    BuildZeros<Stage35>();
}

QT_REGISTER_STAGE(35, BuildSta35);
QT_REGISTER_SCENE(kStage35Scene, BuildStage35);

}  // namespace stages
