#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>

#include "engine/ref.h"

namespace engine {

class Component;
struct RoutineState;

// A stepwise routine: a C++20 coroutine that waits for frames, seconds, conditions or a nested
// routine. Started on a component with Component::StartCoroutine.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine inside a routine runs it to its end first.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}

private:
    friend class RoutineScheduler;
    Handle h_;
};

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { None, Frame, EndOfFrame, Seconds, Realtime, Until };
    Kind kind = Kind::None;
    double until = 0;
    long frame = 0;
    std::function<bool()> condition;
};

struct RoutineState {
    int id = 0;
    std::string name;
    Ref<Component> owner;
    Routine root;
    std::coroutine_handle<> top;
    RoutineWait wait;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

namespace detail {
RoutineWait& CurrentWait(Routine::Handle h, std::coroutine_handle<> top);
}

// Awaitables. `co_await NextFrame{}` resumes in the next frame; seconds are scaled time.
// g++ 12 destroys a lambda's by-value captures twice when the lambda is written inside the
// co_await expression: name the lambda first (or build the awaiter in a plain function) when it
// captures smart pointers or strings by value.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    double seconds;
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Identifies a started routine.
struct RoutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

// Owns every running routine; resumes them in the frame's routine phase.
class RoutineScheduler {
public:
    RoutineHandle Start(Component* owner, Routine routine, std::string name);
    void Stop(RoutineHandle h);
    void Stop(Component* owner, const std::string& name);
    void StopAll(Component* owner);
    void StopAllOn(const class Object* object);  // every routine of the object's components
    void StopWhere(const std::function<bool(const RoutineState&)>& pred);
    bool IsRunning(RoutineHandle h) const;
    void Run(RoutineWait::Kind phase);  // Frame phase resumes all but end-of-frame waits
    void Clear();
    size_t size() const { return routines_.size(); }

private:
    void Resume(RoutineState& s);
    void Sweep();
    int nextId_ = 1;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    int running_ = 0;
};

}  // namespace engine
