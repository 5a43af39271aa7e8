#include "stages/001-050/stage_043.h"

#include <algorithm>

namespace stages {

namespace {

constexpr engine::Color kShown = engine::Color::White();
constexpr engine::Color kHidden = engine::Color::Clear();

// Every image of the active object of that name and of its active descendants.
std::vector<engine::Ref<engine::Image>> RingsOf(std::string_view picture) {
    std::vector<engine::Ref<engine::Image>> rings;
    engine::Object* holder = engine::Find(picture);
    if (!holder) {
        engine::log::Error("Stage43: no active picture named \"{}\"", picture);
        return rings;
    }
    for (engine::Image* ring : holder->GetComponentsInChildren<engine::Image>())
        rings.emplace_back(ring);
    return rings;
}

}  // namespace

void Stage43::FindRings() {
    obj1 = RingsOf("Button");
    obj2 = RingsOf("Button1");
    if (obj1.size() != obj2.size())
        engine::log::Error(
            "Stage43: {} rings on one picture, {} on the other; only the first {} pair up",
            obj1.size(), obj2.size(), std::min(obj1.size(), obj2.size()));
}

void Stage43::Enter1(engine::Image* image) {
    if (!image) return;
    if (image->color().a == 0) num += 1;
    image->SetColor(kShown);
    // A ring on either picture shows on both; a list longer than the other pairs up no further.
    FindRings();
    for (size_t i = 0; i < std::min(obj1.size(), obj2.size()); ++i) {
        engine::Image* first = obj1[i].get();
        engine::Image* second = obj2[i].get();
        if (!first || !second) continue;
        if (first->color().a != 0 || second->color().a != 0) {
            first->SetColor(kShown);
            second->SetColor(kShown);
        }
    }
    if (num >= kDifferences) PassVerdict();
}

void Stage43::Enter() {
    WrongVerdict();
    num1 += 1;
    if (num1 < kTriesBeforeWipe) return;
    num = 0;
    num1 = 0;
    FindRings();
    for (const auto& list : {obj1, obj2})
        for (const auto& ring : list)
            if (ring) ring->SetColor(kHidden);
}

namespace {

// One thing drawn in the pictures: the same sprite on both, or a different one (empty: missing)
// on the second, which makes it a difference.
struct Thing {
    const char* name;
    engine::Vec2 at;  // from the picture's centre
    const char* first;
    const char* second;
};

const std::array<Thing, 12> kThings{{
    {"sun", {-220, 115}, "Stage43/sun", "Stage43/moon"},
    {"star", {-90, 130}, "Stage43/star", ""},
    {"cloud", {40, 130}, "Stage43/cloud", "Stage43/cloud"},
    {"bird", {200, 125}, "Stage43/bird", ""},
    {"house", {-185, -25}, "Stage43/house", "Stage43/house"},
    {"kite", {70, 40}, "Stage43/kite", ""},
    {"tree", {-40, -35}, "Stage43/tree", "Stage43/appleTree"},
    {"flower", {200, -20}, "Stage43/redFlower", "Stage43/blueFlower"},
    {"dog", {-230, -135}, "Stage43/dog", "Stage43/cat"},
    {"ball", {-100, -145}, "Stage43/ball", ""},
    {"grass", {60, -140}, "Stage43/grass", "Stage43/grass"},
    {"butterfly", {210, -135}, "Stage43/butterfly", "Stage43/bee"},
}};

constexpr float kFirstY = 175;
constexpr float kSecondY = -240;
constexpr engine::Vec2 kRingSize{110, 110};

// A picture: its ground takes the taps beside the differences; over it, the group `ringsName`
// holds one ring per difference, invisible until found.
void AddPicture(engine::Object* ui, Stage43* stage, const std::string& name, float y,
                const std::string& ringsName, bool second) {
    engine::Button* ground =
        kit::AddButton(ui, name, "", {0, y}, kit::SpriteSize("Stage43/picture"), "Stage43/picture");
    ground->onClick.AddListener(stage, &Stage43::Enter);
    for (const Thing& thing : kThings) {
        const char* sprite = second ? thing.second : thing.first;
        if (*sprite) kit::AddDecoration(ground->gameObject(), thing.name, sprite, thing.at);
    }
    engine::Object* rings =
        kit::AddGroup(ui, ringsName, {0, y}, kit::SpriteSize("Stage43/picture"));
    for (const Thing& thing : kThings) {
        if (std::string_view(thing.first) == thing.second) continue;
        engine::Image* ring = kit::AddImage(rings, std::string(thing.name) + "Ring", "Stage43/ring",
                                            thing.at, kRingSize);
        ring->SetColor(kHidden);
        ring->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
            stage, &Stage43::Enter1, ring);
    }
}

void BuildStage43(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, -0.1f, 0}, MarkKind::Image);
    frame.cross->SetName("no");
    engine::Object* ui = kit::AddCanvas("Stage43Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "两幅画有9处不同，找出来！", {0, 430}, kit::kHeadingSize);
    auto* stage = frame.Add<Stage43>();
    AddPicture(ui, stage, "picture1", kFirstY, "Button", false);
    AddPicture(ui, stage, "picture2", kSecondY, "Button1", true);
}

}  // namespace

QT_REGISTER_STAGE(43, BuildStage43);

}  // namespace stages
