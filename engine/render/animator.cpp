/*
 * Runs a state machine over named states and shows the current one on the object. Explicit plays,
 * triggers, end transitions and the default state go through Enter, which restarts the clock;
 * Update passes the frame's time to Advance, which ends passes; ShowFrame then calls the pose and
 * sets the sprite. State callbacks run in the middle of these steps and may call back in, so names
 * and functions are copied before use and members are read again afterwards.
 */
#include "engine/render/animator.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/object.h"

namespace engine {

static constexpr double kEndTolerance = 1e-5;

// Replacing overwrites the slot in place, so current_ keeps its meaning and earlier references
// stay good. The old speed, onStateEnd and pose go with the old definition. The default is tried
// last because this may be the state it was waiting for.
Animator::State& Animator::PutState(State state) {
    int i = IndexOf(state.name);
    State& slot = i >= 0 ? states_[i] : states_.emplace_back();
    slot = std::move(state);
    PlayDefaultIfDue();
    return slot;
}

Animator::State& Animator::AddState(std::string name, SpriteAnimation animation) {
    State s;
    s.name = std::move(name);
    // Length and loop have to be read before the animation is moved from.
    s.length = animation.length();
    s.loop = animation.loop;
    s.animation = std::make_shared<const SpriteAnimation>(std::move(animation));
    return PutState(std::move(s));
}

Animator::State& Animator::AddState(std::string name, float length, bool loop) {
    State s;
    s.name = std::move(name);
    s.length = length > 0 ? length : 0;
    s.loop = loop;
    return PutState(std::move(s));
}

int Animator::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

Animator::State* Animator::GetState(std::string_view name) {
    int i = IndexOf(name);
    return i >= 0 ? &states_[i] : nullptr;
}

const Animator::State* Animator::GetState(std::string_view name) const {
    int i = IndexOf(name);
    return i >= 0 ? &states_[i] : nullptr;
}

// Names are not checked here; they are looked up when the transition fires, so transitions may be
// added before their states.
void Animator::AddTransition(std::string from, std::string trigger, std::string to) {
    transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
}

void Animator::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
    PlayDefaultIfDue();
}

const std::string& Animator::defaultState() const {
    static const std::string none;
    if (!defaultState_.empty()) return defaultState_;
    return states_.empty() ? none : states_.front().name;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ >= 0 ? states_[current_].name : none;
}

void Animator::Play(std::string_view state) {
    int i = IndexOf(state);
    if (i < 0) {
        log::Warn("animator '{}': no state named '{}'", name(), state);
        return;
    }
    // A state chosen before the animator first runs (while a scene is built, say) stands
    // instead of the default.
    if (!live_) chosenWhileDisabled_ = true;
    Enter(i);
}

// Everything is reset before ShowFrame, since a pose may itself start another state. Clearing
// shownFrame_ makes the sprite be set again even when the new state begins on the same frame
// number.
void Animator::Enter(int index) {
    defaultDue_ = false;
    current_ = index;
    time_ = 0;
    passes_ = 0;
    playing_ = true;
    shownFrame_ = -1;
    ++entered_;
    ShowFrame();
}

void Animator::Stop() {
    playing_ = false;
}

void Animator::SetTrigger(std::string_view trigger) {
    // A trigger is held at most once, so setting it twice before it is used fires one transition.
    if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end())
        triggers_.emplace_back(trigger);
    TryTriggeredTransition();
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(triggers_, trigger);
}

// Follows at most one transition. Pass 0 looks at those out of the current state, pass 1 at
// any-state ones: in "walk", walk to "hurt" beats "*" to "die" on the same trigger, even if added
// later.
bool Animator::TryTriggeredTransition() {
    if (triggers_.empty()) return false;
    const std::string& now = currentState();
    for (int pass = 0; pass < 2; ++pass) {
        for (const Transition& t : transitions_) {
            if (t.trigger.empty()) continue;
            bool fromMatches = pass == 0 ? (current_ >= 0 && t.from == now) : t.from == kAnyState;
            if (!fromMatches) continue;
            auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
            if (it == triggers_.end()) continue;
            // Used up before Play, so code run by the new state's pose does not find it still set.
            triggers_.erase(it);
            std::string to = t.to;  // a copy: Play runs code that may add transitions
            Play(to);
            return true;
        }
    }
    return false;
}

const Animator::Transition* Animator::EndTransition() const {
    const std::string& now = currentState();
    // The name is compared literally, so kAnyState does not act as a wildcard for transitions at
    // the end of a pass.
    for (const Transition& t : transitions_)
        if (t.trigger.empty() && t.from == now) return &t;
    return nullptr;
}

void Animator::OnEnable() {
    live_ = true;
    if (chosenWhileDisabled_) {
        chosenWhileDisabled_ = false;
        return;
    }
    // Stays set while the default state does not exist yet; adding or naming it later then starts
    // it.
    defaultDue_ = true;
    PlayDefaultIfDue();
}

void Animator::OnDisable() {
    live_ = false;
    defaultDue_ = false;
}

void Animator::PlayDefaultIfDue() {
    if (!defaultDue_) return;
    int i = IndexOf(defaultState());
    if (i >= 0) Enter(i);
}

void Animator::Update() {
    TryTriggeredTransition();
    if (!playing_ || current_ < 0) return;
    const Time& t = GetTime();
    double dt =
        (useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * speed * states_[current_].speed;
    // A negative speed stands still instead of running backwards.
    Advance(dt > 0 ? dt : 0);
}

// One call can end several passes: a loop of 0.5 s at 0.4 s given 0.7 s reaches 1.1, ends two
// passes and stays at 0.1. A transition drops the remainder, because Enter sets the time to 0.
void Animator::Advance(double dt) {
    time_ += dt;
    while (playing_) {
        const State& st = states_[current_];
        double length = st.length;
        // The tolerance lets frame times that add up to the length end the pass.
        if (time_ < length - kEndTolerance) break;
        // Comparing current_ would miss a callback that restarts the same state; the count of
        // starts does not.
        long before = entered_;
        time_ = std::max(0.0, time_ - length);
        ++passes_;
        if (st.onStateEnd) {
            auto callback = st.onStateEnd;  // the callback may replace the state's definition
            callback();
            if (entered_ != before || !playing_) return;
        }
        if (const Transition* next = EndTransition()) {
            std::string to = next->to;
            Play(to);
            return;
        }
        const State& again = states_[current_];
        if (!again.loop) {
            // Held at the end, so ShowFrame gives the last frame and a progress of 1.
            time_ = again.length;
            playing_ = false;
        } else if (length <= 0) {
            break;  // a looping state of no length ends one pass a frame
        }
    }
    ShowFrame();
}

float Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    const State& st = states_[current_];
    if (st.length <= 0) return static_cast<float>(passes_);
    // The clock rests at the full length here, so the sum below would give 2 instead of 1.
    if (!st.loop && passes_ > 0) return 1;
    return static_cast<float>(passes_ + time_ / st.length);
}

void Animator::ShowFrame() {
    if (current_ < 0 || !gameObject()) return;
    const State& st = states_[current_];
    if (st.pose) {
        double progress = st.length > 0 ? std::clamp(time_ / st.length, 0.0, 1.0) : 1.0;
        auto pose = st.pose;  // the pose may replace the state's definition
        pose(*gameObject(), static_cast<float>(progress));
        if (current_ < 0) return;
    }
    // Looked up again, because the pose may have started another state.
    const State& shown = states_[current_];
    if (!shown.animation) return;
    int frame = shown.animation->FrameIndexAt(time_);
    if (frame < 0 || frame == shownFrame_) return;
    auto* target = gameObject()->GetComponent<SpriteTarget>();
    if (!target) return;
    target->SetSprite(shown.animation->frames[frame]);
    // Recorded after the sprite is set, so a missing target is tried again at the next call.
    shownFrame_ = frame;
}

}  // namespace engine
