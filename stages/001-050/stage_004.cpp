/*
 * Runs two separate drags: a cloud that moves along x only, and three stones that can go into a
 * bottle. Trigger contacts are kept in each component's `col`, and the release handlers read it to
 * decide what happens. A cloud released in contact starts a timed chain, Rain, MaxRain, Water,
 * whose last step passes the stage. A stone released in contact is hidden and counted, and the
 * next Update picks the water picture from that count.
 */
#include "stages/001-050/stage_004.h"

namespace stages {

namespace {

void ShowOverride(engine::Image* image, const std::string& sprite) {
    if (image) image->SetOverrideSprite(kit::LoadSprite(sprite));
}

// Accepts an unset reference, so the rain steps still run when a picture is missing.
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// ---- the cloud

Stage4::Stage4() {
    // Rain and MaxRain call the next step by these names, so they must match the strings passed to
    // Invoke.
    RegisterMethod("MaxRain", &Stage4::MaxRain);
    RegisterMethod("Water", &Stage4::Water);
}

// BuildStage4 places the cloud before it adds this component, so the position remembered here is
// the one EndMove returns it to.
void Stage4::Awake() {
    vect.Remember(*gameObject());
    cloudHome = transform().position();
}

void Stage4::StarMove() {
    move = !over;
}

void Stage4::Move() {
    if (move) FollowPointer(*gameObject(), camera.get(), Axis::X);
}

void Stage4::EndMove() {
    if (col.collider()) {
        // Touching the edge is enough: the cloud then settles on the sun's exact position.
        if (sun) transform().SetPosition(sun->transform().position());
        Rain();
        move = false;
        // From now on StarMove leaves `move` false, so the cloud can't be dragged off the sun
        // again.
        over = true;
    } else {
        vect.Return(*gameObject());
        move = !over;
    }
}

void Stage4::Rain() {
    ShowOverride(image.get(), "Stage4/ya");
    SetActive(rain, true);
    SetActive(lWater, true);
    Invoke("MaxRain", 0.1f);
}

// Swaps the first rain and water pictures for the second ones and leaves them in view for a
// second. The pass thus comes about 1.1 seconds after the release: 0.1 from Rain and 1 from here.
void Stage4::MaxRain() {
    SetActive(rain, false);
    SetActive(lWater, false);
    SetActive(rain1, true);
    SetActive(MWater, true);
    Invoke("Water", 1);
}

// ---- the bottle

void Stage4bottle::OnTriggerEnter2D(engine::Collider2D* other) {
    // Counts contacts of whatever name; the exit takes one off again, and Release builds on both.
    ++num;
    col.Enter(other);
    if (IsNamed(other, "stone")) sta1 = true;
    if (IsNamed(other, "stone2")) sta2 = true;
    if (IsNamed(other, "stone3")) sta3 = true;
}

void Stage4bottle::OnTriggerExit2D(engine::Collider2D* other) {
    --num;
    col.Exit(other);
    sta1 = sta2 = sta3 = false;
}

// The stones follow the pointer from here and not from a Drag event: a press sets the drag flag
// and the release clears it. The dropped flag keeps a stone that is already in the bottle from
// following again.
void Stage4bottle::FixedUpdate() {
    if (sta11 && !sta111 && staon1) FollowPointer(*staon1, camera.get());
    if (sta22 && !sta222 && staon2) FollowPointer(*staon2, camera.get());
    if (sta33 && !sta333 && staon3) FollowPointer(*staon3, camera.get());
}

void Stage4bottle::Update() {
    if (!Lock) return;
    // Release asks for this refresh through Lock. A count of 2 loads "Stage4/ya2"; a count outside
    // 1 to 3 leaves the picture as it is.
    if (num >= 1 && num <= 3) ShowOverride(image.get(), "Stage4/ya" + std::to_string(num));
    Lock = false;
}

void Stage4bottle::sta1Move() {
    sta11 = true;
}

void Stage4bottle::sta2Move() {
    sta22 = true;
}

void Stage4bottle::sta3Move() {
    sta33 = true;
}

void Stage4bottle::Sta1() {
    Release(staon1.get(), sta1, sta11, sta111);
}

void Stage4bottle::Sta2() {
    Release(staon2.get(), sta2, sta22, sta222);
}

void Stage4bottle::Sta3() {
    Release(staon3.get(), sta3, sta33, sta333);
}

// Serves all three stones: `dragged` and `dropped` refer to the caller's own flags (sta11 and
// sta111 for the first stone), so clearing `dragged` stops FixedUpdate from moving that stone.
void Stage4bottle::Release(engine::Object* stone, bool touching, bool& dragged, bool& dropped) {
    dragged = false;
    if (touching) {
        dropped = true;
        Lock = true;
        // Hiding it ends its contact at once, which counts it back down.
        if (engine::Collider2D* held = col.collider()) held->gameObject()->SetActive(false);
        // Makes up for the exit, so the stone stays counted: the first takes num to 1, 0 and 1
        // again, the second to 2, 1 and 2.
        ++num;
    } else if (stone) {
        // Local zero is the stone's own place, as its parent is the "Place" group that stays put
        // during the drag.
        stone->transform().SetLocalPosition({0, 0, 0});
    }
}

namespace {

void BuildStage4(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {-1.8f, 0.3f, 0});
    engine::Object* ui = kit::AddCanvas("Stage4Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "乌鸦口渴了，帮它喝到水！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "ground", "Stage4/ground", {0, -470});

    // The sky: the sun on the right, the cloud on the left at the same height.
    engine::Object* sun = kit::AddImage(ui, "sun", "Stage4/sun", {200, 290})->gameObject();
    // The sun stands at the cloud's height, 290, so a drag along x alone can bring the two
    // together.
    kit::AddCircleCollider(sun);
    auto* rain = kit::AddImage(ui, "rain", "Stage4/rain", {200, 130});
    auto* rain1 = kit::AddImage(ui, "rain1", "Stage4/rain1", {200, 130});
    rain->gameObject()->SetActive(false);
    rain1->gameObject()->SetActive(false);
    auto* crow = kit::AddImage(ui, "crow", "Stage4/crow", {-150, -130});

    // The bottle under where the rain falls, its water pictures inside.
    engine::Object* bottle =
        kit::AddImage(ui, "bottle", "Stage4/bottle", {200, -150})->gameObject();
    kit::AddBoxCollider(bottle, /*isTrigger=*/true);
    auto* water = kit::AddDecoration(bottle, "water", "Stage4/water", {0, -100});
    auto* lWater = kit::AddDecoration(bottle, "lWater", "Stage4/lwater", {0, -75});
    auto* mWater = kit::AddDecoration(bottle, "MWater", "Stage4/mwater", {0, -20});
    lWater->gameObject()->SetActive(false);
    mWater->gameObject()->SetActive(false);

    engine::Object* cloud = kit::AddImage(ui, "cloud", "Stage4/cloud", {-200, 290})->gameObject();
    kit::AddBoxCollider(cloud, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage4>(cloud);
    stage->sun = sun;
    stage->rain = rain->gameObject();
    stage->rain1 = rain1->gameObject();
    stage->lWater = lWater->gameObject();
    stage->MWater = mWater->gameObject();
    stage->image = crow;
    auto* cloudTouch = cloud->AddComponent<engine::EventTrigger>();
    cloudTouch->Bind(engine::PointerEventKind::PointerDown, stage, &Stage4::StarMove);
    cloudTouch->Bind(engine::PointerEventKind::Drag, stage, &Stage4::Move);
    cloudTouch->Bind(engine::PointerEventKind::PointerUp, stage, &Stage4::EndMove);

    auto* jar = frame.Add<Stage4bottle>(bottle);
    jar->image = water;
    struct Stone {
        const char* name;
        float x;
        engine::Ref<engine::Object>* field;
        void (Stage4bottle::*press)();
        void (Stage4bottle::*release)();
    };
    // Each row ties a stone to its field in the jar and to its own press and release handlers, so
    // one loop can wire them all.
    const Stone stones[] = {
        {"stone", -290, &jar->staon1, &Stage4bottle::sta1Move, &Stage4bottle::Sta1},
        {"stone2", -160, &jar->staon2, &Stage4bottle::sta2Move, &Stage4bottle::Sta2},
        {"stone3", -30, &jar->staon3, &Stage4bottle::sta3Move, &Stage4bottle::Sta3},
    };
    for (const Stone& s : stones) {
        engine::Object* place =
            kit::AddGroup(ui, std::string(s.name) + "Place", {s.x, -450}, {90, 75});
        engine::Object* stone = kit::AddImage(place, s.name, "Stage4/stone")->gameObject();
        kit::AddBoxCollider(stone);
        auto* touch = stone->AddComponent<engine::EventTrigger>();
        touch->Bind(engine::PointerEventKind::PointerDown, jar, s.press);
        touch->Bind(engine::PointerEventKind::PointerUp, jar, s.release);
        *s.field = stone;
    }
}

}  // namespace

QT_REGISTER_STAGE(4, BuildStage4);

}  // namespace stages
