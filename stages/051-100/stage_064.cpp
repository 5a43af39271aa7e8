/*
 * Runs a bottle puzzle in which stones are dropped in, a crow is called and a shake of the phone
 * is then judged. Presses and releases set flags per stone, FixedUpdate moves the held ones, and
 * the bottle's contacts tell Release whether a stone goes in or returns to its place. Update
 * refreshes the water and, once a shake is seen, has JudgeShake compare the stones and the crow's
 * call. A wrong try ends in ResetAfterWrong, which must restore every flag the next attempt
 * depends on.
 */
#include "stages/051-100/stage_064.h"

namespace stages {

namespace {

constexpr float kPressedSeconds = 0.2f;

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

// Changes the sprite in place and leaves the picture's visibility alone.
void ShowOverride(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (image) image->SetOverrideSprite(kit::LoadSprite(sprite));
}

}  // namespace

// ---- the stones

bool* Stage64::TouchFlag(const engine::Collider2D* other) {
    // The names must match those BuildStage64 gives the stones. Other colliders get null, so they
    // move the count num but no stone's flag.
    if (IsNamed(other, "stone")) return &sta1;
    if (IsNamed(other, "stone2")) return &sta2;
    if (IsNamed(other, "stone3")) return &sta3;
    return nullptr;
}

void Stage64::OnTriggerEnter2D(engine::Collider2D* other) {
    ++num;
    col.Enter(other);
    // Set on mere contact, before any release, so that Release can tell a stone over the bottle
    // from one let go elsewhere.
    if (bool* touching = TouchFlag(other)) *touching = true;
}

void Stage64::OnTriggerExit2D(engine::Collider2D* other) {
    --num;
    col.Exit(other);
    // A stone dropped in is hidden, which ends its contact: it stays in.
    bool* touching = TouchFlag(other);
    // A stone carried off the bottle is still active and loses its flag; one hidden by Release is
    // inactive and keeps it, which JudgeShake relies on.
    if (touching && other->gameObject()->activeInHierarchy()) *touching = false;
}

void Stage64::FixedUpdate() {
    // Following depends on the held flag rather than on drag events, so a stone comes to the
    // pointer even when the finger is pressed down without moving.
    if (sta11 && !sta111) Follow(staon1.get());
    if (sta22 && !sta222) Follow(staon2.get());
    if (sta33 && !sta333) Follow(staon3.get());
}

void Stage64::Follow(engine::Object* stone) {
    if (!stone) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    stone->transform().SetPosition(mousePositionInWorld);
}

void Stage64::sta1Move() {
    sta11 = true;
}

void Stage64::sta2Move() {
    sta22 = true;
}

void Stage64::sta3Move() {
    sta33 = true;
}

void Stage64::Sta1() {
    Release(staon1.get(), sta1, sta11, sta111);
}

void Stage64::Sta2() {
    Release(staon2.get(), sta2, sta22, sta222);
}

void Stage64::Sta3() {
    Release(staon3.get(), sta3, sta33, sta333);
}

// The stone released is the one hidden, whichever contact began last (with a second finger on
// another stone over the bottle, that is the other stone).
void Stage64::Release(engine::Object* stone, bool touching, bool& held, bool& dropped) {
    // Cleared before anything else, so the stone stops following the pointer whichever way the
    // release turns out.
    held = false;
    if (!stone) return;
    if (touching) {
        dropped = true;
        // Only asks for a new water picture. Update draws it later, when num has settled.
        Lock = true;
        // Hiding it ends its contact at once, which counts it back down.
        stone->SetActive(false);
        // Puts back the one that the exit callback has just taken off. For the first stone num
        // goes 1 on contact, 0 on hiding and 1 again here, so Update picks the picture
        // "Stage4/ya1".
        ++num;
    } else {
        // The parent is the stone's own place on the ground, so local zero is its starting point.
        stone->transform().SetLocalPosition({0, 0, 0});
    }
}

// ---- the water, the shake and the button

void Stage64::Update() {
    if (Lock) {
        // Contacts alone never change the picture; it follows num after a drop, and the range
        // keeps the sprite name within ya1 to ya3.
        if (num >= 1 && num <= 3) ShowOverride(image, "Stage4/ya" + std::to_string(num));
        Lock = false;
    }
    // The shake is latched in num11, while lock11 lets it be judged once until ResetAfterWrong
    // opens it again.
    if (shake.Update()) num11 = 1;
    if (num11 != 1 || !lock11) return;
    JudgeShake();
}

void Stage64::JudgeShake() {
    lock11 = false;
    Show(image, false);
    Show(image1, true);
    // There are three outcomes: a stone missing shows the low water and fails, all three without
    // the crow show the high water and fail, and all three with the crow pass. Each branch sets
    // both image2 and image3, because the one from the previous shake is still showing after a
    // reset.
    if (sta1 && sta2 && sta3) {
        Show(image3, true);
        Show(image2, false);
        if (sta334) {
            Show(image6, false);
            Show(image7, true);
            PassVerdict();
        } else {
            WrongVerdict();
        }
    } else {
        Show(image2, true);
        Show(image3, false);
        WrongVerdict();
    }
}

void Stage64::ONEnterdd() {
    sta334 = true;
    Show(image4, false);
    Show(image5, true);
    StartCoroutine(Rnn());
}

engine::Routine Stage64::Rnn() {
    // The flying picture shows for this long before the waiting one takes over at the bottle's
    // mouth.
    co_await engine::WaitForSeconds(kPressedSeconds);
    Show(image5, false);
    Show(image6, true);
}

// Everything back but the last shake's verdict picture (image2 or image3) and `col`.
void Stage64::ResetAfterWrong() {
    sta1 = sta2 = sta3 = false;
    sta11 = sta22 = sta33 = false;
    sta111 = sta222 = sta333 = false;
    sta334 = false;
    num11 = 0;
    // A fresh checker with the same threshold forgets the readings of the shake just judged, so
    // they cannot count towards the next one.
    shake = ShakeCheck(shake.threshold);
    max_y = min_y = 0;
    lock11 = true;
    num = 0;
    Lock = false;
    for (const engine::Ref<engine::Object>& stone : {staon1, staon2, staon3}) {
        if (!stone) continue;
        // Dropped stones were hidden by Release, so they are shown again as well as moved home;
        // for stones never dropped this changes nothing.
        stone->SetActive(true);
        stone->transform().SetLocalPosition({0, 0, 0});
    }
    Show(image1, false);
    ShowOverride(image, "Stage4/Bottle");
    Show(image, true);
    Show(image4, true);
    Show(image5, false);
    Show(image6, false);
    Show(image7, false);
}

namespace {

// Canvas pixels. The crow waits on its branch at the top left; the bottle stands on the right
// with the crow's place at its mouth above it; the stones lie on the ground.
constexpr engine::Vec2 kCrowAt{-200, 200};
constexpr engine::Vec2 kBottleAt{170, -90};
constexpr engine::Vec2 kMouthAt{170, 150};
constexpr float kStonesY = -450;

void BuildStage64(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 3.0f, 0}, MarkKind::Image);
    engine::Object* ui = kit::AddCanvas("Stage64Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "乌鸦又渴了，帮它喝到水！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "ground", "Stage4/ground", {0, -470});

    engine::Object* bottle = kit::AddDecoration(ui, "bottle", "Stage4/bottle", kBottleAt)
                                 ->gameObject();
    kit::AddBoxCollider(bottle, /*isTrigger=*/true);
    // The stage sits on the bottle because its callbacks must report the bottle's contacts,
    // whichever stone makes them.
    auto* stage = frame.Add<Stage64>(bottle);
    stage->image = kit::AddDecoration(bottle, "image", "Stage4/Bottle", {0, -100});
    stage->image1 = kit::AddDecoration(ui, "image1", "Stage64/splash", {kBottleAt.x, 30});
    stage->image2 = kit::AddDecoration(ui, "image2", "Stage64/low", {kBottleAt.x, -290});
    stage->image3 = kit::AddDecoration(ui, "image3", "Stage64/high", {kBottleAt.x, -290});

    // The button is the crow on its branch: called, it flies over to the bottle's mouth.
    kit::AddDecoration(ui, "branch", "Stage64/branch", {kCrowAt.x, kCrowAt.y - 95});
    engine::Object* button =
        kit::AddBlock(ui, "button", {1, 1, 1, 0}, kCrowAt, kit::SpriteSize("Stage64/crow"))
            ->gameObject();
    button->AddComponent<engine::Button>()->onClick.AddListener(stage, &Stage64::ONEnterdd);
    // The crow's picture is a child of the transparent button, so hiding it leaves the button
    // itself active and ready for the next try.
    stage->image4 = kit::AddDecoration(button, "image4", "Stage64/crow");
    stage->image5 = kit::AddDecoration(ui, "image5", "Stage64/flying", {-20, 280});
    stage->image6 = kit::AddDecoration(ui, "image6", "Stage64/waiting", kMouthAt);
    stage->image7 = kit::AddDecoration(ui, "image7", "Stage64/drinking", kMouthAt);
    for (const engine::Ref<engine::Image>& hidden : {stage->image1, stage->image2, stage->image3,
                                                     stage->image5, stage->image6, stage->image7})
        hidden->gameObject()->SetActive(false);

    struct Stone {
        const char* name;
        float x;
        engine::Ref<engine::Object>* field;
        void (Stage64::*press)();
        void (Stage64::*release)();
    };
    // Bind passes no argument to the handler, so each stone needs its own press and release
    // methods to say which one was touched.
    const Stone stones[] = {
        {"stone", -290, &stage->staon1, &Stage64::sta1Move, &Stage64::Sta1},
        {"stone2", -160, &stage->staon2, &Stage64::sta2Move, &Stage64::Sta2},
        {"stone3", -30, &stage->staon3, &Stage64::sta3Move, &Stage64::Sta3},
    };
    for (const Stone& s : stones) {
        // Each stone gets a group of its own at its spot on the ground, which is what lets Release
        // and ResetAfterWrong send it home with local zero.
        engine::Object* place = kit::AddGroup(ui, std::string(s.name) + "Place", {s.x, kStonesY},
                                              kit::SpriteSize("Stage4/stone"));
        engine::Object* stone = kit::AddImage(place, s.name, "Stage4/stone")->gameObject();
        kit::AddBoxCollider(stone);
        auto* touch = stone->AddComponent<engine::EventTrigger>();
        touch->Bind(engine::PointerEventKind::PointerDown, stage, s.press);
        touch->Bind(engine::PointerEventKind::PointerUp, stage, s.release);
        *s.field = stone;
    }
}

}  // namespace

QT_REGISTER_STAGE(64, BuildStage64);

}  // namespace stages
