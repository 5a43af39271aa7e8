/*
 * Holds two drag scenes of the same stage. In the first, a carrot is judged while it is being
 * dragged, by how far it has moved from its start, and the weeds beside it give a wrong verdict
 * when they are moved and let go. In the second, a slingshot pouch follows the finger while its
 * band turns and stretches, and the shot is judged on release. In both, a press sets a flag that
 * the update methods read, and ResetAfterWrong returns things to the positions stored in Start.
 */
#include "stages/051-100/stage_071.h"

#include <algorithm>
#include <cmath>

namespace stages {

namespace {

void SetActive(engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}

// The z angle that turns an object at `from` so that its up points at `target`: the unsigned
// angle between up and the way to the target, clockwise (negative) when the target lies to
// the right.
float FacingAngle(engine::Vec3 from, engine::Vec3 target) {
    const float dx = target.x - from.x;
    const float dy = target.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Two points that coincide give 0 and avoid a division by zero. The clamp keeps a rounding
    // error from pushing the ratio outside the range acos accepts.
    const float angle =
        length < 1e-15f ? 0.0f : std::acos(std::clamp(dy / length, -1.0f, 1.0f)) * engine::kRad2Deg;
    // From {0, 0}, a target at {1, 1} gives acos(0.707) = 45 degrees, returned as -45; one at {-1,
    // 1} gives 45. A target straight below gives 180.
    return target.x > from.x ? -angle : angle;
}

void SetScaleY(engine::Object& object, float y) {
    // The whole scale is read first so that x and z keep their values.
    engine::Vec3 scale = object.transform().localScale();
    scale.y = y;
    object.transform().SetLocalScale(scale);
}

}  // namespace

// ---- the object to drag up

void Stage71::Start() {
    vector = transform().position();
}

void Stage71::startMove() {
    // Lock1 is true while the carrot may be pulled. Presses made between a verdict and the reset
    // are ignored, and a new press is needed afterwards.
    if (Lock1) Lock = true;
}

void Stage71::MoveEnd() {
    Lock = false;
}

void Stage71::FixedUpdate() {
    if (!Lock || !Lock1) return;
    mousePositionOnScreen = engine::Runtime().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
    // The offset is always taken from the stored start, not from where the current press began.
    // Letting go within reach gives no verdict and leaves the carrot where it is.
    const engine::Vec3 at = transform().position();
    const float dx = at.x - vector.x;
    const float dy = at.y - vector.y;
    // Sideways is tested before upwards, so a carrot past kReach both to the right and up breaks
    // instead of coming out. Pulling down alone gives no verdict.
    if (dx > kReach) {
        Judge(picture4.get(), picture6.get(), kVerdicts.wrong, kVerdicts.wrongDelay);
    } else if (dx < -kReach) {
        Judge(picture3.get(), picture6.get(), kVerdicts.wrong, kVerdicts.wrongDelay);
    } else if (dy > kReach && dx > -kReach && dx < kReach) {
        Judge(picture2.get(), picture5.get(), kVerdicts.pass, kVerdicts.passDelay);
    }
}

void Stage71::Judge(engine::Object* shown, engine::Object* mark, const char* method,
                    float delay) {
    // Clearing both flags stops the drag and keeps the next fixed step from judging the same
    // offset again while the delayed call is pending.
    Lock = false;
    Lock1 = false;
    SetActive(picture1.get(), false);
    SetActive(shown, true);
    SetActive(mark, true);
    // The verdict's follow-up is called by name after the delay, so the name and delay passed in
    // must belong to the same outcome.
    Invoke(method, delay);
}

void Stage71::ResetAfterWrong() {
    // The carrot has to go home before it can be pulled again, as it was judged while lying past
    // the reach.
    transform().SetPosition(vector);
    SetActive(picture4.get(), false);
    SetActive(picture3.get(), false);
    SetActive(picture2.get(), false);
    SetActive(picture1.get(), true);
    Lock = false;
    Lock1 = true;
}

// ---- the decoy

void Stage71Main::Start() {
    vector = transform().position();
}

void Stage71Main::startMove() {
    Lock = true;
}

void Stage71Main::FixedUpdate() {
    if (!Lock) return;
    mousePositionOnScreen = engine::Runtime().input().mousePosition();
    mousePositionInWorld = PointerInWorld(camera.get());
    FollowPointer(*gameObject(), camera.get());
}

void Stage71Main::MoveEnd() {
    Lock = false;
    // The decoy is judged on release, not during the drag. Any end position that differs from the
    // start is a wrong try, whatever the direction, and one brought back to its start costs
    // nothing.
    if (!SamePosition(transform().position(), vector)) WrongVerdict();
}

void Stage71Main::ResetAfterWrong() {
    transform().SetPosition(vector);
}

// ---- the slingshot

void Stage71H::Start() {
    vector1 = transform().position();
}

void Stage71H::OnMove() {
    vect1 = PointerInWorld(camera.get());
    Lock1 = true;
}

void Stage71H::Update() {
    num1 = 0;
    num2 = 0;
    if (!Lock1) return;
    vect2 = PointerInWorld(camera.get());
    // The pouch moves first, so the pull measured below belongs to this frame's finger position.
    FollowPointer(*gameObject(), camera.get());
    if (!Game) return;
    const engine::Vec3 finger = PointerInWorld(camera.get());
    // The band turns about its root until its up side points at the finger. Stretching it along y
    // then makes it reach towards the pouch.
    Game->transform().SetEulerAngles({0, 0, FacingAngle(Game->transform().position(), finger)});
    dis = Pull();
    SetScaleY(*Game, BandScale(dis));
}

void Stage71H::MoveEnd() {
    Lock1 = false;
    // The pull is measured again here, so the verdict does not depend on an Update having run
    // since the press.
    dis = Pull();
    engine::log::Info("stage 71: the slingshot let go at a pull of {}", dis);
    Lock = true;
    const float x = transform().localPosition().x;
    // Both conditions must hold: the pouch strictly between the two edges and the pull at least
    // kLeastPull. A strong pull too far to one side is still wrong.
    if (x > kLeftEdge && x < kRightEdge && dis >= kLeastPull) {
        PassVerdict();
    } else {
        WrongVerdict();
    }
}

// The pouch goes home even without a band. With one, scale 1 and angle 0 undo what Update did to
// it during the pull.
void Stage71H::ResetAfterWrong() {
    transform().SetPosition(vector1);
    if (!Game) return;
    SetScaleY(*Game, 1);
    Game->transform().SetEulerAngles({0, 0, 0});
}

float Stage71H::Pull() const {
    if (!Game) return 0;
    // Both objects are children of the sling, so their local positions share one space and the
    // distance is in canvas pixels. At rest that is from {-54, 0} to {0, -72}, the root of 2916 +
    // 5184 = 8100, which is 90.
    return engine::Vec3::Distance(Game->transform().localPosition(), transform().localPosition());
}

void Stage71H1::Start() {
    line = great ? great->GetComponent<engine::LineRenderer>() : nullptr;
    if (!line) engine::log::Warn("stage 71: the band's end carries no line; none is drawn");
}

void Stage71H1::Update() {
    if (!line || !l) return;
    // The ends are set anew each frame because one of them travels with the pouch.
    line->SetPositions({l->transform().position(), great->transform().position()});
}

void Stage71Ha::Update() {
    // The aim turns while the button is held anywhere on the screen, whether or not the pouch was
    // pressed. On release it keeps its last angle.
    if (!engine::Runtime().input().GetMouseButton(0)) return;
    const engine::Vec3 finger = PointerInWorld(nullptr);
    transform().SetEulerAngles({0, 0, FacingAngle(transform().position(), finger)});
}

namespace {

// Binds a press and a release handler of `component` to presses on `object`.
template <class C>
void BindPress(engine::Object* object, C* component, void (C::*press)(), void (C::*release)()) {
    auto* touch = object->AddComponent<engine::EventTrigger>();
    touch->Bind(engine::PointerEventKind::PointerDown, component, press);
    touch->Bind(engine::PointerEventKind::PointerUp, component, release);
}

engine::Object* AddHidden(engine::Object* ui, const std::string& name, const std::string& sprite,
                          engine::Vec2 at) {
    engine::Object* picture = kit::AddDecoration(ui, name, sprite, at)->gameObject();
    picture->SetActive(false);
    return picture;
}

// The carrot is taken by its leaves, a strip narrower than the sideways reach, so that a press
// anywhere on it never jerks the carrot sideways by itself.
Stage71* AddCarrot(engine::Object* ui, const StageFrame& frame) {
    // The leaves carry the component and the press handlers. The root is their child and so moves
    // along with them.
    engine::Object* leaves = kit::AddImage(ui, "carrot", "Stage71/leaves", {0, 40})->gameObject();
    kit::AddDecoration(leaves, "root", "Stage71/carrot", {0, -170});
    auto* stage = frame.Add<Stage71>(leaves);
    BindPress(leaves, stage, &Stage71::startMove, &Stage71::MoveEnd);
    return stage;
}

void AddWeed(engine::Object* ui, const StageFrame& frame, const std::string& name, float x) {
    engine::Object* weed = kit::AddImage(ui, name, "Stage71/weed", {x, -20})->gameObject();
    auto* decoy = frame.Add<Stage71Main>(weed);
    BindPress(weed, decoy, &Stage71Main::startMove, &Stage71Main::MoveEnd);
}

void BuildStage71(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {2.2f, 1.3f, 0});
    engine::Object* ui = kit::AddCanvas("Stage71Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "帮小兔把萝卜拔出来！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "ground", "Stage71/ground", {0, -200});
    kit::AddDecoration(ui, "rabbit", "Stage71/rabbit", {-240, 250});

    engine::Object* waiting =
        kit::AddDecoration(ui, "picture1", "Stage71/asking", {40, 280})->gameObject();
    // This picture lies exactly where the waiting one does, so when Judge hides one and shows the
    // other they appear to change in place.
    engine::Object* happy = AddHidden(ui, "picture2", "Stage71/thanks", {40, 280});
    engine::Object* brokenLeft = AddHidden(ui, "picture3", "Stage71/brokenLeft", {0, -450});
    engine::Object* brokenRight = AddHidden(ui, "picture4", "Stage71/brokenRight", {0, -450});

    AddWeed(ui, frame, "weed1", -230);
    AddWeed(ui, frame, "weed2", 230);
    Stage71* stage = AddCarrot(ui, frame);
    stage->picture1 = waiting;
    stage->picture2 = happy;
    stage->picture3 = brokenLeft;
    stage->picture4 = brokenRight;
}

// The slingshot: the band `Game` hangs from the left prong, the line from the right prong `l`
// to the pouch, which rests 90 pixels from the band's root.
void BuildStage71Slingshot(engine::Scene&) {
    StageFrame frame = BuildStageFrame("", {2.0f, 3.0f, 0});
    engine::Object* ui = kit::AddCanvas("Stage71bCanvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "拉开弹弓，打中小鸟！", {0, 430}, kit::kHeadingSize);
    kit::AddDecoration(ui, "bird", "Stage71/bird", {-90, 320});

    engine::Object* sling = kit::AddGroup(ui, "sling", {0, -20}, {400, 700});
    kit::AddDecoration(sling, "prongLeft", "Stage71/prong", {-54, -40});
    kit::AddDecoration(sling, "prongRight", "Stage71/prong", {54, -40});
    kit::AddDecoration(sling, "stem", "Stage71/stem", {0, -170});
    engine::Image* band = kit::AddDecoration(sling, "Game", "Stage71/band");
    // The pivot is the middle of the band's lower edge. Turning and scaling therefore leave the
    // root fixed at the left prong; a centred pivot would make it drift off during a pull.
    band->transform().SetPivot({0.5f, 0});
    band->transform().SetLocalPosition({-54, 0, 0});
    engine::Object* otherEnd = kit::AddGroup(sling, "l", {54, 0}, {10, 10});

    engine::Object* pouch = kit::AddImage(sling, "handle", "Stage71/pouch", {0, -72})->gameObject();
    // As a child of the pouch this end of the line follows the drag without code of its own.
    engine::Object* great = kit::AddGroup(pouch, "great", {0, 0}, {10, 10});
    auto* line = great->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 0.08f;
    line->SetColor({0.45f, 0.27f, 0.12f});
    // One order above the canvas, so the line is drawn over the slingshot's pictures.
    line->SetSortingOrder(kit::kOrderStageUI + 1);
    auto* drawer = sling->AddComponent<Stage71H1>();
    drawer->camera = frame.camera;
    drawer->great = great;
    drawer->l = otherEnd;

    auto* handle = frame.Add<Stage71H>(pouch);
    handle->Game = band->gameObject();
    BindPress(pouch, handle, &Stage71H::OnMove, &Stage71H::MoveEnd);

    kit::AddDecoration(sling, "aim", "Stage71/aim", {0, 70})
        ->gameObject()
        ->AddComponent<Stage71Ha>();
}

}  // namespace

// The carrot scene is registered under the stage number and the slingshot under a scene name of
// its own.
QT_REGISTER_STAGE(71, BuildStage71);
QT_REGISTER_SCENE(kStage71SlingshotScene, BuildStage71Slingshot);

}  // namespace stages
