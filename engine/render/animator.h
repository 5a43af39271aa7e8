#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/render/sprite_animation.h"

namespace engine {

// Plays named states on the object's SpriteTarget (sprite renderer or UI image). A state shows
// a SpriteAnimation or only lasts a given time. Triggers move between states along
// transitions. Time advances in the component's Update, in scaled time unless told otherwise,
// so animations stand still at time scale 0.
class Animator : public Component {
public:
    // The `from` of a transition that applies in every state.
    static constexpr std::string_view kAnyState = "*";

    struct State {
        std::string name;
        std::shared_ptr<const SpriteAnimation> animation;  // null: a timed state without frames
        float length = 0;                                  // seconds of one pass
        bool loop = false;
        float speed = 1;  // multiplies the animator's speed
        // Called at the end of every pass, before the state moves on, loops or stops.
        std::function<void()> onStateEnd;
        // Called whenever the state shows a moment of its pass (as it starts, each frame it
        // plays, and at its end) with the animator's object and the fraction of the pass done,
        // 0 to 1: lets a state scale, turn or fade its object as well as (or instead of)
        // showing frames.
        std::function<void(Object& object, float progress)> pose;
    };

    float speed = 1;
    bool useUnscaledTime = false;

    // Adding a state under an existing name replaces its definition. References stay valid
    // while the animator lives.
    State& AddState(std::string name, SpriteAnimation animation);
    State& AddState(std::string name, float length, bool loop = false);
    State* GetState(std::string_view name);
    const State* GetState(std::string_view name) const;

    // With `trigger` set, fires when that trigger is set in `from` (or kAnyState). With an
    // empty trigger, fires when a pass of `from` ends. Transitions out of the current state
    // are tried before any-state ones, each group in the order added.
    void AddTransition(std::string from, std::string trigger, std::string to);

    // Played whenever the animator becomes enabled; the first state added when not set.
    void SetDefaultState(std::string name);
    const std::string& defaultState() const;

    // Starts a state from its first frame; an unknown name is logged and changes nothing.
    void Play(std::string_view state);
    // Follows a matching transition now, or keeps the trigger set until one matches (checked
    // every frame) or it is reset.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    // Halts on the frame shown; currentState() still names the state.
    void Stop();

    const std::string& currentState() const;  // empty before any state has played
    bool IsPlaying() const { return playing_; }
    // Passes completed plus the fraction of the current one; 1 once a one-shot state ended.
    float normalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Transition {
        std::string from, trigger, to;
    };
    State& PutState(State state);
    int IndexOf(std::string_view name) const;
    void Enter(int index);
    void PlayDefaultIfDue();
    bool TryTriggeredTransition();
    const Transition* EndTransition() const;
    void Advance(double dt);
    void ShowFrame();

    std::deque<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> triggers_;
    std::string defaultState_;
    int current_ = -1;
    double time_ = 0;  // seconds into the current pass
    int passes_ = 0;
    bool playing_ = false;
    int shownFrame_ = -1;
    long entered_ = 0;   // counts state starts, so a callback that starts another is noticed
    bool live_ = false;  // between OnEnable and OnDisable
    bool defaultDue_ = false;
    bool chosenWhileDisabled_ = false;
};

}  // namespace engine
