/*
 * Lets the player slide two clouds onto the sun, then plays a timed rain that fills the pond and
 * passes the stage. Drag events move a cloud; a trigger contact settles it and sets its num to 1.
 * The sun's Update polls that num on both clouds and starts a chain in which each rain step
 * invokes the next. The builder makes the sun before the clouds, because each cloud keeps a
 * reference to it.
 */
#include "stages/001-050/stage_036.h"

namespace stages {

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

constexpr float kRainDelay = 0.5f;  // from both clouds settled to the first rain
constexpr float kRainStep = 1;      // between the steps of the rain

}  // namespace

// ---- a cloud

void Stage36::Awake() {
    // The place is remembered before any drag, so that EndMove can return the cloud to it.
    cloudHome.Remember(*gameObject());
}

// Decides once, as a drag begins, whether its steps may move the cloud; a settled cloud refuses.
void Stage36::StarMove() {
    move = !over;
}

void Stage36::Move() {
    if (!move) return;
    mousePositionOnScreen = engine::Engine::Get().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    // Only x follows the pointer, so a cloud keeps its height: the first one stays at y 300 while
    // it slides from x -230 towards the sun at (0, 225).
    FollowPointer(*gameObject(), camera.get(), Axis::X);
}

void Stage36::EndMove() {
    // The contact can come in the middle of a drag, so a release after it must not send the cloud
    // home.
    if (over) {
        if (sun) transform().SetPosition(sun->transform().position());
        move = false;
    } else {
        cloudHome.Return(*gameObject());
        move = true;
    }
}

// Whatever the cloud touches, it settles on the sun.
void Stage36::OnTriggerEnter2D(engine::Collider2D* /*other*/) {
    SettleOnSun();
}

// Swaps the cloud for its picture on the sun. Deactivating the cloud does not destroy this
// component, so the sun can still read num afterwards.
void Stage36::SettleOnSun() {
    if (image) image->gameObject()->SetActive(true);
    if (sun) transform().SetPosition(sun->transform().position());
    gameObject()->SetActive(false);
    num = 1;
    move = false;
    over = true;
}

// ---- the sun

Stage36Sun::Stage36Sun() {
    // Invoke names its step by string, so each name here must match the one passed to Invoke.
    RegisterMethod("Rain", &Stage36Sun::Rain);
    RegisterMethod("Minrain", &Stage36Sun::Minrain);
    RegisterMethod("MaxRain", &Stage36Sun::MaxRain);
    RegisterMethod("MMaxRain", &Stage36Sun::MMaxRain);
}

void Stage36Sun::Start() {
    y1 = yun ? yun->GetComponent<Stage36>() : nullptr;
    y2 = yun1 ? yun1->GetComponent<Stage36>() : nullptr;
    if (!y1 || !y2) engine::log::Error("Stage36Sun: a cloud has no Stage36; the rain never comes");
}

void Stage36Sun::Update() {
    if (!y1 || !y2) return;
    // Lock is cleared as the delay starts; otherwise every frame of the next half second would
    // queue another Rain.
    if (y1->num == 1 && y2->num == 1 && Lock) {
        Lock = false;
        Invoke("Rain", kRainDelay);
    }
}

void Stage36Sun::Rain() {
    SetActive(rain, true);
    Invoke("Minrain", kRainStep);
}

// Comes 1.5 s after both clouds have settled: 0.5 s of delay and one step of light rain.
void Stage36Sun::Minrain() {
    SetActive(rain, false);
    SetActive(rain1, true);
    SetActive(MWater, true);
    Invoke("MaxRain", kRainStep);
}

void Stage36Sun::MaxRain() {
    SetActive(lWater, false);
    SetActive(MMWater, true);
    Invoke("MMaxRain", kRainStep);
}

// The last step, 3.5 s after the clouds settled; the verdict waits for it so that the full pond is
// seen first.
void Stage36Sun::MMaxRain() {
    SetActive(MMWater, false);
    SetActive(MMMWater, true);
    PassVerdict();
}

namespace {

// Canvas pixels. The clouds float at different heights, each within the sun's reach but never
// in the other's, so only a cloud slid onto the sun makes a contact.
constexpr engine::Vec2 kSunAt{0, 225};
constexpr engine::Vec2 kCloudAt{-230, 300};
constexpr engine::Vec2 kCloud1At{230, 150};
constexpr engine::Vec2 kPondAt{0, -300};
constexpr float kPondFloor = -120;  // the pond's inner floor, from its centre

struct Cloud {
    const char* name;
    engine::Vec2 at;
    const char* settledName;
    engine::Vec2 settledAt;  // over the sun
};

Stage36* AddCloud(engine::Object* ui, const StageFrame& frame, const Cloud& c,
                  engine::Object* sun) {
    // The settled picture is a separate object, hidden until SettleOnSun shows it, because the
    // cloud itself is deactivated there.
    auto* settled = kit::AddDecoration(ui, c.settledName, "Stage36/darkCloud", c.settledAt);
    settled->gameObject()->SetActive(false);

    engine::Object* cloud = kit::AddImage(ui, c.name, "Stage36/cloud", c.at)->gameObject();
    kit::AddBoxCollider(cloud, /*isTrigger=*/true);
    auto* stage = frame.Add<Stage36>(cloud);
    stage->sun = sun;
    stage->image = settled;
    auto* touch = cloud->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::BeginDrag, stage, &Stage36::StarMove);
    touch->Bind(engine::PointerEventKind::Drag, stage, &Stage36::Move);
    touch->Bind(engine::PointerEventKind::EndDrag, stage, &Stage36::EndMove);
    return stage;
}

// A water level in the pond, standing on its floor; hidden unless `shown`.
engine::Object* AddWater(engine::Object* pond, const char* name, const char* sprite,
                         bool shown = false) {
    // The sprite is placed by its centre, so half its height is added to the floor: a level 60
    // high would sit at -90 with its lower edge at -120.
    const engine::Vec2 size = kit::SpriteSize(sprite);
    engine::Object* water =
        kit::AddDecoration(pond, name, sprite, {0, kPondFloor + size.y / 2})->gameObject();
    water->SetActive(shown);
    return water;
}

void BuildStage36(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {0, 0.2f, 0});
    engine::Object* ui = kit::AddCanvas("Stage36Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "池塘快干了，让它装满水！", {0, 430}, kit::kHeadingSize);

    engine::Object* sun = kit::AddImage(ui, "sun", "Stage36/sun", kSunAt)->gameObject();
    kit::AddCircleCollider(sun);
    auto* sky = frame.Add<Stage36Sun>(sun);
    sky->Rong = frame.cross;

    engine::Object* rain = kit::AddDecoration(ui, "rain", "Stage36/rain", {0, 20})->gameObject();
    engine::Object* rain1 =
        kit::AddDecoration(ui, "rain1", "Stage36/rain1", {0, 20})->gameObject();
    rain->SetActive(false);
    rain1->SetActive(false);
    sky->rain = rain;
    sky->rain1 = rain1;

    engine::Object* pond = kit::AddDecoration(ui, "pond", "Stage36/pond", kPondAt)->gameObject();
    sky->lWater = AddWater(pond, "lWater", "Stage36/lWater", /*shown=*/true);
    sky->MWater = AddWater(pond, "MWater", "Stage36/MWater");
    sky->MMWater = AddWater(pond, "MMWater", "Stage36/MMWater");
    sky->MMMWater = AddWater(pond, "MMMWater", "Stage36/MMMWater");

    // The settled pictures lie on opposite sides of the sun's centre, at (-35, +30) and (+35, -30)
    // from it, so both can be seen.
    sky->yun = AddCloud(ui, frame, {"yun", kCloudAt, "yunOnSun", {-35, 255}}, sun)->gameObject();
    sky->yun1 =
        AddCloud(ui, frame, {"yun1", kCloud1At, "yun1OnSun", {35, 195}}, sun)->gameObject();
}

}  // namespace

QT_REGISTER_STAGE(36, BuildStage36);

}  // namespace stages
