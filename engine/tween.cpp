/*
 * Animates transforms, colours and plain floats over time and runs delayed calls. The functions in
 * the tween namespace fill a TweenState and hand it to Tweens::Add, which keeps it in a list and
 * returns a handle that must lock the state on each use. Update moves each state from Waiting
 * through Running to Done. Killing a tween or losing its target only marks it Done; Sweep erases
 * it later, and not while an update pass runs. Callbacks may kill tweens or destroy targets at any
 * point, so the code checks the state again after running them.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/scene.h"

namespace engine {

namespace detail {

// The property a tween writes.
enum class Prop {
    Position,
    PositionAxis,
    LocalPosition,
    LocalPositionAxis,
    Rotation,
    LocalRotation,
    Scale,
    ScaleAxis,
    Color,
    Alpha,
    Anchor,
    AnchorAxis,
    Float,
    // Writes no value: a delayed call is a tween whose duration is the wait.
    Call,
};

// Waiting lasts until the first update that reaches the end of the delay; Done marks the state for
// Sweep.
enum class Phase { Waiting, Running, Done };

// One layout serves all kinds of tween. Only the first `size` entries of from, to and change
// count, and a written value is from + change * eased progress.
struct TweenState {
    Prop prop = Prop::Call;
    int axis = 0;  // for the single-axis properties
    int size = 0;  // number of values written
    float from[4]{};
    float to[4]{};
    float change[4]{};
    bool fromGiven = false;
    RotateMode rotateMode = RotateMode::Shortest;

    // Which of the references below were set: a null Ref alone cannot tell "gone" from "none".
    bool hasObject = false;
    // Set only when the colour target is a component. Whether the tween writes a colour at all is
    // told by `color`.
    bool hasColor = false;
    bool hasOwner = false;
    Ref<Object> object;             // whose transform is written
    Ref<Component> colorComponent;  // keeps track of the colour target's lifetime
    ColorTarget* color = nullptr;
    Ref<Object> owner;
    std::string id;

    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // < 0: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool snapping = false;
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;
    std::function<void()> call;           // the delayed call
    std::function<void(float)> onUpdate;  // the float tween's receiver

    Phase phase = Phase::Waiting;
    double waited = 0;
    double position = 0;  // seconds into the current play
    int completedPlays = 0;
    // Add has already played this tween to its end, so a completion callback attached later must
    // run at once.
    bool completedAtCreation = false;
};

}  // namespace detail

using detail::Phase;
using detail::Prop;
using detail::TweenState;

namespace {

// Frame times summed in doubles drift by a few ulps; a play this close to its end is over.
constexpr double kTimeSlack = 1e-9;

float& Axis(Vec3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Usable as a target: neither it nor an ancestor is being destroyed, its scene is not being
// removed.
bool Usable(const Ref<Object>& ref) {
    Object* o = ref.get();
    if (!o) return false;
    for (Object* p = o; p; p = p->parent())
        if (p->destroyPending()) return false;
    // An object that belongs to no scene still counts as usable.
    return !(o->scene() && o->scene()->unloading());
}

// A tween that tracks nothing, such as a float tween or a delayed call without an owner, passes
// every check here and ends only by finishing or being killed.
bool TargetsAlive(const TweenState& t) {
    if (t.hasObject && !Usable(t.object)) return false;
    if (t.hasOwner && !Usable(t.owner)) return false;
    if (t.hasColor) {
        Component* c = t.colorComponent.get();
        if (!c || c->destroyPending() || !c->gameObject()) return false;
    }
    return true;
}

// Running, and nothing it depends on is going away.
bool Live(const TweenState& t) {
    return t.phase != Phase::Done && TargetsAlive(t);
}

// The tween works on the object, belongs to it, or colours one of its components.
bool Involves(const TweenState& t, const Object* o) {
    if (t.hasObject && t.object.get() == o) return true;
    if (t.hasOwner && t.owner.get() == o) return true;
    Component* c = t.hasColor ? t.colorComponent.get() : nullptr;
    return c && c->gameObject() == o;
}

// Passes null for an object or owner that is gone, so f must accept null; the callers take it as a
// reason to end the tween.
template <class F>
void ForEachTracked(const TweenState& t, F&& f) {
    if (t.hasObject) f(t.object.get());
    if (t.hasOwner) f(t.owner.get());
    if (t.hasColor)
        if (Component* c = t.colorComponent.get()) f(c->gameObject());
}

// The transform property as a whole (anchored positions have z = 0).
Vec3 TransformValue(const Transform& tr, Prop prop) {
    // Both scale properties arrive at the default case. So would colour, float and call, which
    // callers must therefore rule out first.
    switch (prop) {
        case Prop::Position:
        case Prop::PositionAxis:
            return tr.position();
        case Prop::LocalPosition:
        case Prop::LocalPositionAxis:
            return tr.localPosition();
        case Prop::Rotation:
            return tr.eulerAngles();
        case Prop::LocalRotation:
            return tr.localEulerAngles();
        case Prop::Anchor:
        case Prop::AnchorAxis:
            return tr.anchoredPosition();
        default:
            return tr.localScale();
    }
}

void SetTransformValue(Transform& tr, Prop prop, Vec3 v) {
    switch (prop) {
        case Prop::Position:
        case Prop::PositionAxis:
            return tr.SetPosition(v);
        case Prop::LocalPosition:
        case Prop::LocalPositionAxis:
            return tr.SetLocalPosition(v);
        case Prop::Rotation:
            return tr.SetEulerAngles(v);
        case Prop::LocalRotation:
            return tr.SetLocalEulerAngles(v);
        case Prop::Anchor:
        case Prop::AnchorAxis:
            return tr.SetAnchoredPosition(v.xy());
        default:
            return tr.SetLocalScale(v);
    }
}

bool SingleAxis(Prop prop) {
    return prop == Prop::PositionAxis || prop == Prop::LocalPositionAxis ||
           prop == Prop::ScaleAxis || prop == Prop::AnchorAxis;
}

void Read(const TweenState& t, float out[4]) {
    // These have no target to read: a float tween brings its own start value and a delayed call
    // has no values.
    if (t.prop == Prop::Float || t.prop == Prop::Call) return;
    if (t.color) {
        engine::Color c = t.color->color();
        if (t.prop == Prop::Alpha) {
            out[0] = c.a;
        } else {
            out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
        }
        return;
    }
    Vec3 v = TransformValue(t.object.get()->transform(), t.prop);
    if (SingleAxis(t.prop)) {
        out[0] = Axis(v, t.axis);
    } else {
        out[0] = v.x, out[1] = v.y, out[2] = v.z;
    }
}

// Writes only the tween's own property: a single-axis tween leaves the other axes alone, a
// fade leaves the colour alone.
void Write(TweenState& t, const float in[4]) {
    float v[4] = {in[0], in[1], in[2], in[3]};
    // Only the written copy is rounded. from and change stay exact, so rounding errors do not
    // build up from frame to frame.
    if (t.snapping)
        for (int i = 0; i < t.size; ++i) v[i] = std::round(v[i]);
    if (t.prop == Prop::Call) return;
    if (t.prop == Prop::Float) {
        if (t.onUpdate) t.onUpdate(v[0]);
        return;
    }
    if (t.color) {
        // The colour is read afresh for each write, so a fade keeps whatever red, green and blue
        // another tween has set meanwhile.
        engine::Color c = t.color->color();
        if (t.prop == Prop::Alpha) {
            c.a = v[0];
        } else {
            c = {v[0], v[1], v[2], v[3]};
        }
        t.color->SetColor(c);
        return;
    }
    Transform& tr = t.object.get()->transform();
    Vec3 whole{v[0], v[1], v[2]};
    if (SingleAxis(t.prop)) {
        // Reading the whole vector again lets tweens on different axes of one object run side by
        // side without undoing each other.
        whole = TransformValue(tr, t.prop);
        Axis(whole, t.axis) = v[0];
    }
    SetTransformValue(tr, t.prop, whole);
}

// The result lies above -180 and up to 180. Going from 350 to 10 is a difference of -340, which
// becomes a turn of +20; a half turn always comes out as +180.
float ShortestTurn(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Reads the start value, now that the tween begins.
void Begin(TweenState& t) {
    // Read this late, the start is the value the property has when the delay ends, not the one it
    // had when the tween was created.
    if (!t.fromGiven) Read(t, t.from);
    bool rotation = t.prop == Prop::Rotation || t.prop == Prop::LocalRotation;
    for (int i = 0; i < t.size; ++i) {
        t.change[i] = t.to[i] - t.from[i];
        // In any other mode the full difference stays, so a rotation from 0 to 720 makes two
        // turns.
        if (rotation && t.rotateMode == RotateMode::Shortest)
            t.change[i] = ShortestTurn(t.change[i]);
    }
    t.phase = Phase::Running;
}

// Writes the value `progress` (0..1 in time) into play number `play`.
void ApplyAt(TweenState& t, int play, double progress) {
    // Odd plays of a yoyo run backward. Time is mirrored before easing, so a quarter into play 1
    // gives the same value as three quarters into play 0.
    bool backward = t.loopType == LoopType::Yoyo && play % 2 == 1;
    float p = static_cast<float>(backward ? 1 - progress : progress);
    float eased = EaseValue(t.ease, p);
    // Each incremental play starts where the last one ended: for 0 to 10, play 2 computes 0 + 10 *
    // (2 + eased) and runs from 20 to 30.
    float base = t.loopType == LoopType::Incremental ? static_cast<float>(play) : 0.0f;
    float v[4]{};
    for (int i = 0; i < t.size; ++i) v[i] = t.from[i] + t.change[i] * (base + eased);
    Write(t, v);
}

// Takes a copy: the callback may replace itself through the handle while it runs.
void Run(std::function<void()> fn) {
    // A callback nobody set is empty, and calling an empty std::function throws.
    if (fn) fn();
}

// The tween has played to its end: the last step, the delayed call, then completion.
void Finish(TweenState& t, bool stepCallback) {
    // Marked first, so a callback already sees the tween as over, and one that kills it with
    // completion does not complete it twice. The remaining callbacks still run after such a kill.
    t.phase = Phase::Done;
    if (stepCallback) Run(t.onStepComplete);
    Run(t.call);
    Run(t.onComplete);
}

void CompleteNow(TweenState& t) {
    if (t.phase == Phase::Done) return;
    // With a target gone there is nothing to write to, so the tween ends without its callbacks.
    if (!TargetsAlive(t)) {
        t.phase = Phase::Done;
        return;
    }
    // A tween still in its delay has no start value or change yet, and the final value is computed
    // from both.
    if (t.phase == Phase::Waiting) Begin(t);
    // A tween looping forever completes the play it is in.
    int plays = t.loops > 0 ? t.loops : t.completedPlays + 1;
    // The end of the last play is not always `to`: a yoyo of 2 loops ends with play 1, which runs
    // backward and so finishes on the start value.
    ApplyAt(t, plays - 1, 1);
    Finish(t, false);
}

// True while the tween may go on after user code ran.
bool StillRunning(TweenState& t) {
    if (t.phase == Phase::Done) return false;
    // More than a query: a lost target also marks the tween Done here, which is how Sweep comes to
    // drop it.
    if (!TargetsAlive(t)) {
        t.phase = Phase::Done;
        return false;
    }
    return true;
}

// Moves one tween on by dt, possibly through its delay and several plays. The duration must exceed
// kTimeSlack, which holds because Add finishes shorter tweens itself; with a duration of zero an
// endless tween would never leave the loop below.
void Advance(TweenState& t, double dt) {
    if (t.phase == Phase::Waiting) {
        t.waited += dt;
        if (t.waited < t.delay - kTimeSlack) return;
        // The part of the frame beyond the delay goes into the first play: with a delay of 0.5,
        // reaching 0.53 starts the play 0.03 seconds in.
        dt = std::max(0.0, t.waited - t.delay);
        Begin(t);
        if (!StillRunning(t)) return;
    }
    t.position += dt;
    // One long frame may end several plays. With a duration of 1 and a position of 2.2, two plays
    // complete and 0.2 remains for the third.
    while (t.position >= t.duration - kTimeSlack) {
        // The slack lets a play end slightly early, which would leave a tiny negative remainder
        // without the clamp.
        t.position = std::max(0.0, t.position - t.duration);
        int play = t.completedPlays++;
        // Each play's exact end value is written even when the frame jumps past it, so the step
        // callback finds it in place.
        ApplyAt(t, play, 1);
        if (!StillRunning(t)) return;
        // A negative loop count never passes this test, so such a tween repeats until it is killed
        // or loses its target.
        if (t.loops >= 0 && t.completedPlays >= std::max(t.loops, 1)) {
            Finish(t, true);
            return;
        }
        Run(t.onStepComplete);
        if (!StillRunning(t)) return;
    }
    // In a frame where a play ended and another follows, this second write shows the time left
    // over in the new play.
    ApplyAt(t, t.completedPlays, t.position / t.duration);
    // The result is not needed; the call marks the tween Done if the write ran code that removed a
    // target.
    StillRunning(t);
}

// A negative, infinite or NaN duration becomes 0. Add then finishes the tween at creation, so the
// end value is still written and a delayed call still runs.
float CheckedSeconds(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    log::Warn("tween {}: duration {} is not usable, the tween ends at once", what, seconds);
    return 0;
}

std::shared_ptr<TweenState> NewState(Prop prop, int axis, int size, float seconds,
                                     const char* what) {
    auto t = std::make_shared<TweenState>();
    t->prop = prop;
    t->axis = axis;
    t->size = size;
    t->duration = CheckedSeconds(seconds, what);
    return t;
}

void SetTo(TweenState& t, std::initializer_list<float> to) {
    int i = 0;
    for (float v : to) t.to[i++] = v;
}

std::shared_ptr<TweenState> ObjectState(const char* what, Object* target, Prop prop, int axis,
                                        std::initializer_list<float> to, float seconds) {
    if (!target) {
        log::Warn("tween {}: no target object", what);
        return nullptr;
    }
    bool anchored = prop == Prop::Anchor || prop == Prop::AnchorAxis;
    // Checked before any state is made, so an anchor tween never reaches an object that has no
    // layout rectangle.
    if (anchored && !target->transform().isRect()) {
        log::Warn("tween {}: '{}' has no layout rectangle", what, target->name());
        return nullptr;
    }
    auto t = NewState(prop, axis, static_cast<int>(to.size()), seconds, what);
    SetTo(*t, to);
    t->hasObject = true;
    t->object = target;
    return t;
}

TweenHandle ObjectTween(const char* what, Object* target, Prop prop, int axis,
                        std::initializer_list<float> to, float seconds) {
    auto t = ObjectState(what, target, prop, axis, to, seconds);
    // A refused target gives an empty handle: its setters do nothing, and a callback passed to
    // OnComplete is not run.
    return t ? Engine::Get().tweens().Add(std::move(t)) : TweenHandle{};
}

TweenHandle RotationTween(const char* what, Object* target, Prop prop, Vec3 to, float seconds,
                          RotateMode mode) {
    auto t = ObjectState(what, target, prop, 0, {to.x, to.y, to.z}, seconds);
    if (!t) return {};
    // Must come before Add, which begins a zero-length tween on the spot and reads the mode then.
    t->rotateMode = mode;
    return Engine::Get().tweens().Add(std::move(t));
}

TweenHandle ColorTween(const char* what, ColorTarget* target, Prop prop,
                       std::initializer_list<float> to, float seconds) {
    if (!target) {
        log::Warn("tween {}: no colour target", what);
        return {};
    }
    auto t = NewState(prop, 0, static_cast<int>(to.size()), seconds, what);
    SetTo(*t, to);
    // Set for every colour target. A target that is no component gets no reference to watch, so
    // its tween cannot notice that it has gone.
    t->color = target;
    // Coloured components are tracked so the tween ends with them; a plain colour target is
    // the caller's to keep alive.
    if (auto* c = dynamic_cast<Component*>(target)) {
        t->hasColor = true;
        t->colorComponent = c;
    }
    return Engine::Get().tweens().Add(std::move(t));
}

// The colour target found on an object; nullptr (logged) when there is none.
ColorTarget* ColorTargetOf(Object* target, const char* what) {
    if (!target) {
        log::Warn("tween {}: no target object", what);
        return nullptr;
    }
    auto* c = target->GetComponent<ColorTarget>();
    if (!c) log::Warn("tween {}: '{}' has nothing coloured", what, target->name());
    return c;
}

}  // namespace

// ---------------------------------------------------------------- TweenHandle

TweenHandle TweenHandle::SetEase(Ease ease) const {
    // The lock fails once the state has been erased, which makes a setter on an old handle do
    // nothing. On a running tween the new curve applies from the next write.
    if (auto s = state_.lock()) s->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    auto s = state_.lock();
    if (!s) return *this;
    if (s->completedAtCreation && seconds > 0) {
        log::Warn(
            "tween: a zero-length tween completes at creation and cannot wait; use "
            "DelayedCall to act later");
    }
    // Once the tween has begun, a new delay is ignored. A negative or non-finite delay counts as
    // none.
    if (s->phase == Phase::Waiting)
        s->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (auto s = state_.lock()) {
        // Any negative count means forever and is stored as -1; 0 becomes 1, so a tween plays at
        // least once.
        s->loops = loops < 0 ? -1 : std::max(loops, 1);
        s->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaled) const {
    if (auto s = state_.lock()) s->unscaled = unscaled;
    return *this;
}

TweenHandle TweenHandle::SetSnapping(bool snap) const {
    if (auto s = state_.lock()) s->snapping = snap;
    return *this;
}

TweenHandle TweenHandle::SetId(std::string id) const {
    if (auto s = state_.lock()) s->id = std::move(id);
    return *this;
}

TweenHandle TweenHandle::SetOwner(Object* owner) const {
    if (auto s = state_.lock()) {
        // Null detaches the owner. The flag has to follow, because a set flag with a null
        // reference reads as an owner that is gone and would end the tween.
        s->hasOwner = owner != nullptr;
        s->owner = owner;
    }
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
    auto s = state_.lock();
    if (!s) return *this;
    // A zero-length tween completed before the caller had this handle, so the callback runs now,
    // inside this call, instead of being stored for a moment that has passed.
    if (s->completedAtCreation) {
        Run(std::move(fn));
    } else {
        s->onComplete = std::move(fn);
    }
    return *this;
}

TweenHandle TweenHandle::OnStepComplete(std::function<void()> fn) const {
    if (auto s = state_.lock()) s->onStepComplete = std::move(fn);
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    auto s = state_.lock();
    if (!s) return;
    if (complete) {
        CompleteNow(*s);
    } else {
        // Ends the tween where it stands: no value is written and no callback runs. The state
        // stays in the list until the next Sweep.
        s->phase = Phase::Done;
    }
}

bool TweenHandle::IsActive() const {
    auto s = state_.lock();
    // Checks the targets too, so the answer is already false when a target has gone but no update
    // has noticed yet.
    return s && Live(*s);
}

// ---------------------------------------------------------------- Tweens

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

// Registers a tween, or plays it at once if it has no length. The caller must have filled in
// everything Begin and the first write need, since later changes through the handle come too late
// for a zero-length tween.
TweenHandle Tweens::Add(std::shared_ptr<TweenState> state) {
    TweenHandle handle(state);
    if (state->duration <= kTimeSlack) {
        // Zero-length: the end value goes in now, whatever the time scale.
        if (TargetsAlive(*state)) {
            Begin(*state);
            ApplyAt(*state, 0, 1);
            state->completedAtCreation = true;
            // Loops play no part here: play 0 is written at its end once, and the step callback is
            // skipped.
            Finish(*state, false);
        }
        // Also covers a zero-length tween whose target is already going away; it ends without a
        // write or a callback.
        state->phase = Phase::Done;
    }
    // Even a finished state goes into the list, which keeps it alive until the next Sweep;
    // otherwise an OnComplete chained to this call could no longer lock it.
    tweens_.push_back(std::move(state));
    return handle;
}

void Tweens::Update(double scaledDt, double unscaledDt) {
    Sweep();
    // A counter, not a flag, so that an update started from a callback does not allow erasing
    // while the outer pass still runs.
    ++updating_;
    // Tweens started by callbacks during this pass wait for the next frame. Nothing is erased
    // while the pass runs, so the states stay put even when the list grows.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState* t = tweens_[i].get();
        // A tween earlier in this pass may have killed this one or destroyed its target.
        if (!StillRunning(*t)) continue;
        Advance(*t, t->unscaled ? unscaledDt : scaledDt);
    }
    --updating_;
    Sweep();
}

void Tweens::Sweep() {
    // Callers may ask for a sweep at any time; during a pass it is put off to the one at the end
    // of Update, as erasing would shift the entries being walked.
    if (updating_ > 0) return;
    std::erase_if(tweens_,
                  [](const std::shared_ptr<TweenState>& t) { return t->phase == Phase::Done; });
}

template <class Pred>
int Tweens::KillWhere(Pred pred, bool complete) {
    // Completion callbacks may start or kill tweens: work on a copy of the matches.
    std::vector<std::shared_ptr<TweenState>> matches;
    for (auto& t : tweens_)
        if (t->phase != Phase::Done && pred(*t)) matches.push_back(t);
    for (auto& t : matches) {
        if (complete) {
            // A match that an earlier callback has already ended is skipped inside CompleteNow,
            // yet still counts in the returned number.
            CompleteNow(*t);
        } else {
            t->phase = Phase::Done;
        }
    }
    return static_cast<int>(matches.size());
}

int Tweens::Kill(Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenState& t) { return Involves(t, target); }, complete);
}

int Tweens::Kill(ColorTarget* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenState& t) { return t.color == target; }, complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
    // Tweens without an id are left out, or an empty id would match all of them.
    return KillWhere([id](const TweenState& t) { return !t.id.empty() && t.id == id; }, complete);
}

void Tweens::KillAll(bool complete) {
    // Tweens that completion callbacks start meanwhile survive, because the matches are gathered
    // before the first callback runs.
    KillWhere([](const TweenState&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](const auto& t) { return Live(*t) && Involves(*t, target); });
}

int Tweens::activeCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return Live(*t); }));
}

// Ends tweens that write to, belong to or colour the object or anything below it, without running
// their callbacks. A tracked object that is already gone ends its tween as well.
void Tweens::OnDestroyed(Object* object) {
    for (auto& t : tweens_) {
        if (t->phase == Phase::Done) continue;
        ForEachTracked(*t, [&](Object* o) {
            if (!o || o == object || o->IsDescendantOf(object)) t->phase = Phase::Done;
        });
    }
    // When called from a callback during Update this erases nothing, and the marked tweens are
    // passed over for the rest of the pass.
    Sweep();
}

// Ends the tweens tied to the scene through a target, an owner or a coloured component. Float
// tweens and delayed calls without an owner are tied to no scene and go on.
void Tweens::OnSceneUnloading(Scene& scene) {
    for (auto& t : tweens_) {
        if (t->phase == Phase::Done) continue;
        ForEachTracked(*t, [&](Object* o) {
            if (!o || o->scene() == &scene) t->phase = Phase::Done;
        });
    }
    Sweep();
}

// ---------------------------------------------------------------- engine::tween

namespace tween {

// The wrappers from here on choose the property, the axis and the end values; the length of the
// value list becomes the number of values the tween handles.
TweenHandle Move(Object* target, Vec3 to, float seconds) {
    return ObjectTween("Move", target, Prop::Position, 0, {to.x, to.y, to.z}, seconds);
}
TweenHandle MoveX(Object* target, float to, float seconds) {
    return ObjectTween("MoveX", target, Prop::PositionAxis, 0, {to}, seconds);
}
TweenHandle MoveY(Object* target, float to, float seconds) {
    return ObjectTween("MoveY", target, Prop::PositionAxis, 1, {to}, seconds);
}
TweenHandle MoveZ(Object* target, float to, float seconds) {
    return ObjectTween("MoveZ", target, Prop::PositionAxis, 2, {to}, seconds);
}
TweenHandle LocalMove(Object* target, Vec3 to, float seconds) {
    return ObjectTween("LocalMove", target, Prop::LocalPosition, 0, {to.x, to.y, to.z}, seconds);
}
TweenHandle LocalMoveX(Object* target, float to, float seconds) {
    return ObjectTween("LocalMoveX", target, Prop::LocalPositionAxis, 0, {to}, seconds);
}
TweenHandle LocalMoveY(Object* target, float to, float seconds) {
    return ObjectTween("LocalMoveY", target, Prop::LocalPositionAxis, 1, {to}, seconds);
}
TweenHandle LocalMoveZ(Object* target, float to, float seconds) {
    return ObjectTween("LocalMoveZ", target, Prop::LocalPositionAxis, 2, {to}, seconds);
}

TweenHandle Rotate(Object* target, Vec3 to, float seconds, RotateMode mode) {
    return RotationTween("Rotate", target, Prop::Rotation, to, seconds, mode);
}
TweenHandle LocalRotate(Object* target, Vec3 to, float seconds, RotateMode mode) {
    return RotationTween("LocalRotate", target, Prop::LocalRotation, to, seconds, mode);
}

TweenHandle Scale(Object* target, float to, float seconds) {
    // The three axes share an end value, but each starts from its own current scale, so an uneven
    // object evens out along the way.
    return ObjectTween("Scale", target, Prop::Scale, 0, {to, to, to}, seconds);
}
TweenHandle Scale(Object* target, Vec3 to, float seconds) {
    return ObjectTween("Scale", target, Prop::Scale, 0, {to.x, to.y, to.z}, seconds);
}
TweenHandle ScaleX(Object* target, float to, float seconds) {
    return ObjectTween("ScaleX", target, Prop::ScaleAxis, 0, {to}, seconds);
}
TweenHandle ScaleY(Object* target, float to, float seconds) {
    return ObjectTween("ScaleY", target, Prop::ScaleAxis, 1, {to}, seconds);
}
TweenHandle ScaleZ(Object* target, float to, float seconds) {
    return ObjectTween("ScaleZ", target, Prop::ScaleAxis, 2, {to}, seconds);
}

TweenHandle Color(ColorTarget* target, engine::Color to, float seconds) {
    return ColorTween("Color", target, Prop::Color, {to.r, to.g, to.b, to.a}, seconds);
}
TweenHandle Color(Object* target, engine::Color to, float seconds) {
    ColorTarget* c = ColorTargetOf(target, "Color");
    // ColorTargetOf has already logged why there is no target, so the empty handle goes back
    // without a second message.
    return c ? Color(c, to, seconds) : TweenHandle{};
}
TweenHandle Fade(ColorTarget* target, float alpha, float seconds) {
    return ColorTween("Fade", target, Prop::Alpha, {alpha}, seconds);
}
TweenHandle Fade(Object* target, float alpha, float seconds) {
    ColorTarget* c = ColorTargetOf(target, "Fade");
    return c ? Fade(c, alpha, seconds) : TweenHandle{};
}

TweenHandle AnchorPos(Object* target, Vec2 to, float seconds) {
    // Two values are enough: the write takes only x and y for an anchored position.
    return ObjectTween("AnchorPos", target, Prop::Anchor, 0, {to.x, to.y}, seconds);
}
TweenHandle AnchorPosX(Object* target, float to, float seconds) {
    return ObjectTween("AnchorPosX", target, Prop::AnchorAxis, 0, {to}, seconds);
}
TweenHandle AnchorPosY(Object* target, float to, float seconds) {
    return ObjectTween("AnchorPosY", target, Prop::AnchorAxis, 1, {to}, seconds);
}

TweenHandle Float(float from, float to, float seconds, std::function<void(float)> onUpdate) {
    auto t = NewState(Prop::Float, 0, 1, seconds, "Float");
    t->from[0] = from;
    t->to[0] = to;
    // Without this Begin would call Read, which leaves from alone for floats; the flag states that
    // the start is already in place.
    t->fromGiven = true;
    t->onUpdate = std::move(onUpdate);
    return Engine::Get().tweens().Add(std::move(t));
}

// The wait runs on scaled time unless SetUpdate(true) is called on the handle. With 0 seconds fn
// runs inside this call, before the handle is returned. If an owner is given and goes away first,
// fn is not run.
TweenHandle DelayedCall(float seconds, std::function<void()> fn, Object* owner) {
    auto t = NewState(Prop::Call, 0, 0, seconds, "DelayedCall");
    t->call = std::move(fn);
    if (owner) {
        t->hasOwner = true;
        t->owner = owner;
    }
    return Engine::Get().tweens().Add(std::move(t));
}

int Kill(Object* target, bool complete) {
    return Engine::Get().tweens().Kill(target, complete);
}
int Kill(ColorTarget* target, bool complete) {
    return Engine::Get().tweens().Kill(target, complete);
}
int KillById(std::string_view id, bool complete) {
    return Engine::Get().tweens().KillById(id, complete);
}

}  // namespace tween

}  // namespace engine
