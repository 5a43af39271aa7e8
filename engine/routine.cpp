/*
 * Runs coroutines in steps on behalf of components. Start wraps a routine in a RoutineState and
 * runs it to its first wait; each awaiter here records in that state what it waits for and which
 * coroutine to resume. Run later tests these waits and resumes the ones that are due. Stopping
 * only sets a flag, and Sweep frees finished or stopped routines once none is executing.
 */
#include "engine/routine.h"

#include <algorithm>
#include <exception>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

// Destroying a suspended frame also destroys its locals, including a Routine it holds, so dropping
// the root frees nested frames with it.
Routine::~Routine() {
    if (h_) h_.destroy();
}

// Returning from here takes the coroutine to its final suspend, so a failed nested routine ends
// like a finished one and its parent goes on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error("routine stopped by an error: {}", e.what());
    } catch (...) {
        log::Error("routine stopped by an unknown error");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // A nested routine hands control straight to its parent. The root only sets done, and the
    // no-op handle leads back to Resume; its frame stays until the owning Routine destroys it.
    if (p.continuation) {
        if (p.state) p.state->top = p.continuation;
        return p.continuation;
    }
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineState* s = parent.promise().state;
    // The child shares its parent's state, so a wait at any depth is recorded in one place and top
    // names the innermost coroutine.
    h_.promise().state = s;
    h_.promise().continuation = parent;
    if (s) s->top = h_;
    return h_;
}

namespace {
void SetWait(Routine::Handle h, RoutineWait w) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->top = h;
    s->wait = std::move(w);
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    // Run compares with >, so a wait made in frame 10 ends in frame 11 at the earliest.
    SetWait(h, {RoutineWait::Kind::Frame, 0, GetTime().frameCount, {}});
}
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    SetWait(h, {RoutineWait::Kind::EndOfFrame, 0, GetTime().frameCount, {}});
}
void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    // Kept as a deadline: 0.5 seconds asked for at time 2.0 gives 2.5.
    SetWait(h, {RoutineWait::Kind::Seconds, GetTime().time + seconds, 0, {}});
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    SetWait(h, {RoutineWait::Kind::Realtime, GetTime().unscaledTime + seconds, 0, {}});
}
void WaitUntil::await_suspend(Routine::Handle h) const noexcept {
    SetWait(h, {RoutineWait::Kind::Until, 0, 0, condition});
}

// ---------------------------------------------------------------- scheduler

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->name = std::move(name);
    state->owner = owner;
    state->root = std::move(routine);
    state->root.h_.promise().state = state.get();
    state->top = state->root.h_;
    RoutineState* raw = state.get();
    routines_.push_back(std::move(state));
    Resume(*raw);  // runs to its first wait at once
    // Copied before Sweep, which frees the state if the routine has already ended; the handle is
    // then non-zero, but IsRunning returns false.
    RoutineHandle h{raw->id};
    Sweep();
    return h;
}

void RoutineScheduler::Resume(RoutineState& s) {
    s.wait = {};
    s.running = true;
    // A counter, since a running routine may start another and so nest a second Resume.
    ++running_;
    s.top.resume();
    --running_;
    s.running = false;
}

// A routine that stops itself still runs on to its next suspension.
void RoutineScheduler::Stop(RoutineHandle h) {
    for (auto& r : routines_)
        if (r->id == h.id) r->stopped = true;
    Sweep();
}

void RoutineScheduler::Stop(Component* owner, const std::string& name) {
    StopWhere([&](const RoutineState& r) { return r.owner.get() == owner && r.name == name; });
}

void RoutineScheduler::StopAll(Component* owner) {
    StopWhere([&](const RoutineState& r) { return r.owner.get() == owner || !r.owner; });
}

void RoutineScheduler::StopAllOn(const Object* object) {
    StopWhere([&](const RoutineState& r) {
        Component* c = r.owner.get();
        return !c || c->gameObject() == object;
    });
}

void RoutineScheduler::StopWhere(const std::function<bool(const RoutineState&)>& pred) {
    bool any = false;
    for (auto& r : routines_)
        if (!r->stopped && pred(*r)) {
            r->stopped = true;
            any = true;
        }
    if (any) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](auto& r) { return r->id == h.id && !r->done && !r->stopped; });
}

void RoutineScheduler::Run(RoutineWait::Kind phase) {
    const Time& t = GetTime();
    size_t n = routines_.size();  // routines started in this pass wait for the next one
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineState& r = *routines_[i];
        if (r.done || r.stopped || r.running) continue;
        Component* owner = r.owner.get();
        // An inactive owner ends the routine for good; activating it again does not bring the
        // routine back.
        if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            r.stopped = true;
            continue;
        }
        const RoutineWait& w = r.wait;
        bool ready = false;
        if (phase == RoutineWait::Kind::EndOfFrame) {
            ready = w.kind == RoutineWait::Kind::EndOfFrame;
        } else {
            switch (w.kind) {
                case RoutineWait::Kind::None:
                    ready = true;
                    break;
                case RoutineWait::Kind::Frame:
                    ready = t.frameCount > w.frame;
                    break;
                case RoutineWait::Kind::EndOfFrame:
                    ready = false;
                    break;
                case RoutineWait::Kind::Seconds:
                    // The small tolerance absorbs floating-point rounding in the deadline.
                    ready = t.time >= w.until - 1e-9;
                    break;
                case RoutineWait::Kind::Realtime:
                    ready = t.unscaledTime >= w.until - 1e-9;
                    break;
                case RoutineWait::Kind::Until:
                    ready = w.condition && w.condition();
                    break;
            }
        }
        if (ready) Resume(r);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (running_ > 0) return;  // never free a frame that is executing
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& r) {
        return (r->done || r->stopped) && !r->running;
    });
}

// nextId_ keeps counting, so handles from before do not match routines started afterwards.
void RoutineScheduler::Clear() {
    for (auto& r : routines_) r->stopped = true;
    Sweep();
    if (running_ == 0) routines_.clear();
}

}  // namespace engine
