#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ease.h"
#include "engine/math.h"

namespace engine {

class Object;
class Scene;
class ColorTarget;

namespace detail {
struct TweenState;
}

// What a looping tween does at the end of each play: start over, play back, or carry on from
// where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Rotation tweens take the shortest way to the target angles by default; Beyond360 turns by the
// full difference (0 → 720 spins twice).
enum class RotateMode { Shortest, Beyond360 };

// Refers to a tween. Cheap to copy; once the tween has ended every call does nothing and
// IsActive() is false. Setters return the handle so they chain.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle SetEase(Ease ease) const;
    // Waiting time before the first play; the start value is read when it is over. Only has an
    // effect before the tween has started.
    TweenHandle SetDelay(float seconds) const;
    // Number of plays (-1: forever); 0 and 1 both play once.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Unscaled tweens run on real time and so keep going at time scale 0.
    TweenHandle SetUpdate(bool unscaled) const;
    // Rounds every written value to a whole number.
    TweenHandle SetSnapping(bool snap) const;
    // A name to kill it by with Tweens::KillById.
    TweenHandle SetId(std::string id) const;
    // An object the tween belongs to besides its target: killing that object's tweens finds it,
    // and it ends silently when that object goes. nullptr goes back to the target alone.
    TweenHandle SetOwner(Object* owner) const;
    // After the last play. On a zero-length tween, which completes at creation, it runs at once.
    TweenHandle OnComplete(std::function<void()> fn) const;
    // After every play, the last one included.
    TweenHandle OnStepComplete(std::function<void()> fn) const;

    // Stops the tween where it is, or (complete) jumps to its end value and runs OnComplete.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    bool IsActive() const;

private:
    friend class Tweens;
    explicit TweenHandle(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}
    std::weak_ptr<detail::TweenState> state_;
};

// Runs every tween once a frame, after routines. A tween whose target (or owner) is destroyed,
// or whose scene is being removed, ends silently: no callback runs.
class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Stops every tween of the object and of its colour targets; returns how many.
    int Kill(Object* target, bool complete = false);
    int Kill(ColorTarget* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    void KillAll(bool complete = false);

    bool IsTweening(const Object* target) const;
    int activeCount() const;

    // Used by the functions of engine::tween to register a new tween.
    TweenHandle Add(std::shared_ptr<detail::TweenState> state);

    // Engine hooks.
    void Update(double scaledDt, double unscaledDt);
    void OnDestroyed(Object* object);
    void OnSceneUnloading(Scene& scene);

private:
    template <class Pred>
    int KillWhere(Pred pred, bool complete);
    void Sweep();

    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
    int updating_ = 0;
};

// Starting tweens from game code. Durations are seconds; a zero-length tween applies its end
// value at once. A missing target is logged and gives a handle that does nothing.
namespace tween {

TweenHandle Move(Object* target, Vec3 to, float seconds);
TweenHandle MoveX(Object* target, float to, float seconds);
TweenHandle MoveY(Object* target, float to, float seconds);
TweenHandle MoveZ(Object* target, float to, float seconds);
TweenHandle LocalMove(Object* target, Vec3 to, float seconds);
TweenHandle LocalMoveX(Object* target, float to, float seconds);
TweenHandle LocalMoveY(Object* target, float to, float seconds);
TweenHandle LocalMoveZ(Object* target, float to, float seconds);

// Euler angles in degrees, world and local.
TweenHandle Rotate(Object* target, Vec3 to, float seconds, RotateMode mode = RotateMode::Shortest);
TweenHandle LocalRotate(Object* target, Vec3 to, float seconds,
                        RotateMode mode = RotateMode::Shortest);

// Local scale.
TweenHandle Scale(Object* target, float to, float seconds);
TweenHandle Scale(Object* target, Vec3 to, float seconds);
TweenHandle ScaleX(Object* target, float to, float seconds);
TweenHandle ScaleY(Object* target, float to, float seconds);
TweenHandle ScaleZ(Object* target, float to, float seconds);

// Colour and alpha of a coloured element, given or found on the object.
TweenHandle Color(ColorTarget* target, engine::Color to, float seconds);
TweenHandle Color(Object* target, engine::Color to, float seconds);
TweenHandle Fade(ColorTarget* target, float alpha, float seconds);
TweenHandle Fade(Object* target, float alpha, float seconds);

// Anchored position of a UI object's layout rectangle.
TweenHandle AnchorPos(Object* target, Vec2 to, float seconds);
TweenHandle AnchorPosX(Object* target, float to, float seconds);
TweenHandle AnchorPosY(Object* target, float to, float seconds);

// A value from `from` to `to`, handed to `onUpdate` on every update.
TweenHandle Float(float from, float to, float seconds, std::function<void(float)> onUpdate);
// Calls `fn` after `seconds`; with an owner it ends silently when the owner goes.
TweenHandle DelayedCall(float seconds, std::function<void()> fn, Object* owner = nullptr);

int Kill(Object* target, bool complete = false);
int Kill(ColorTarget* target, bool complete = false);
int KillById(std::string_view id, bool complete = false);

}  // namespace tween

}  // namespace engine
