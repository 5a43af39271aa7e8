/*
 * Owns the engine's subsystems and runs one frame per Step in a fixed order: clocks, scene loads,
 * messages, input, starts, fixed steps, updates, scheduled calls, routines, tweens, sound, then
 * destruction and saving. Callbacks may add, disable or destroy things along the way, so work is
 * queued, swapped into batches or walked by index, and components are held as Ref and tested
 * before use. Marked objects and components are removed in ProcessDestroys near the end of the
 * frame, and messages come in through a queue guarded by a mutex.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/tween.h"
#include "engine/ui/ui_events.h"

namespace engine {

namespace {
std::unique_ptr<Engine>& Instance() {
    static std::unique_ptr<Engine> instance;
    return instance;
}
}  // namespace

Engine& Engine::Get() {
    auto& i = Instance();
    if (!i) {
        i = std::make_unique<Engine>();
    }
    return *i;
}

void Engine::Reset() {
    auto& i = Instance();
    if (i) {
        // Cleared while Get() still returns this engine, because component teardown calls Get().
        // During i.reset() the pointer is already null, and such a call would build a second
        // engine.
        i->scenes_.Clear();
        i->routines_.Clear();
        i.reset();
    }
    i = std::make_unique<Engine>();
}

Engine::Engine()
    : tweens_(std::make_unique<Tweens>()),
      physics_(std::make_unique<Physics>()),
      input_(std::make_unique<Input>()),
      ui_(std::make_unique<UIEvents>()),
      audio_(std::make_unique<Audio>()),
      prefs_(std::make_unique<Prefs>()),
      resources_(std::make_unique<Resources>()),
      services_(std::make_unique<Services>()),
      host_(std::make_unique<HostBridge>()) {
    scenes_.onUnloading = [this](Scene& s) { OnSceneUnloading(s); };
}

Engine::~Engine() {
    scenes_.Clear();
    routines_.Clear();
}

void Engine::Step(double dt) {
    // Written as a negation so that NaN, for which dt >= 0 is false, also becomes 0.
    if (!(dt >= 0)) dt = 0;
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    // Only scaled time is capped. With a maximum of 0.1 and a time scale of 2, a dt of 0.5 adds
    // 0.2 to time but 0.5 to unscaledTime.
    double scaled = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = scaled;
    time_.time += scaled;

    scenes_.ProcessPendingLoads();
    DeliverMessages();
    input_->BeginFrame();
    // The phone may end an app sent to the background without notice: save what is unsaved.
    if (input_->homePressed()) prefs_->RequestSave();
    ui_->Process();
    RunPendingStarts();
    RunFixedSteps();
    // A second pass, so components enabled during the fixed steps get Start before this frame's
    // updates.
    RunPendingStarts();
    RunUpdates();
    RunScheduledCalls();
    routines_.Run(RoutineWait::Kind::Frame);
    tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
    audio_->Update(time_.unscaledDeltaTime);
    routines_.Run(RoutineWait::Kind::EndOfFrame);
    ProcessDestroys();
    scenes_.ProcessEndOfFrame();
    prefs_->SaveIfRequested();
    input_->EndFrame();
    // Dead entries go only here, after the loops that walk updaters_ by index.
    std::erase_if(updaters_, [](const Ref<Component>& r) { return !r; });
}

void Engine::RunPendingStarts() {
    // A Start can queue more components. Swapping keeps the batch being walked untouched, and the
    // outer loop starts the newcomers in the same frame.
    while (!pendingStart_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStart_);
        for (auto& r : batch) {
            Component* c = r.get();
            if (!c || !c->gameObject() || !c->gameObject()->scene() ||
                c->gameObject()->scene()->unloading())
                continue;
            c->InternalStart();
        }
    }
}

static bool Runnable(Component* c) {
    return c && !c->destroyPending() && c->isActiveAndEnabled() && c->started() &&
           !c->gameObject()->scene()->unloading();
}

void Engine::RunFixedSteps() {
    if (time_.timeScale <= 0) {
        physics_->RecheckContacts();
        return;
    }
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    double frameDelta = time_.deltaTime;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The 1e-9 lets a
    // sum that rounding left just short count as a full step.
    while (fixedAccumulator_ >= time_.fixedDeltaTime - 1e-9 && steps < 10) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        inFixedStep_ = true;
        // FixedUpdate sees the step length as deltaTime; the frame's value is put back after the
        // loop.
        time_.deltaTime = time_.fixedDeltaTime;
        // Components added by a callback wait for the next step. Access is by index because a
        // push_back may move the vector's storage.
        size_t n = updaters_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = updaters_[i].get();
            if (Runnable(c) && c->wantsFixedUpdate()) c->FixedUpdate();
        }
        physics_->FixedStep(static_cast<float>(time_.fixedDeltaTime));
        inFixedStep_ = false;
    }
    // At the limit of ten steps the remaining backlog is dropped, so one slow frame does not load
    // the following ones with extra steps.
    if (steps == 10) fixedAccumulator_ = 0;
    time_.deltaTime = frameDelta;
}

void Engine::RunUpdates() {
    size_t n = updaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i].get();
        if (Runnable(c) && c->wantsUpdate()) c->Update();
    }
}

void Engine::TrackUpdates(Component* c) {
    if (c->tracked_ || !(c->wantsUpdate() || c->wantsFixedUpdate())) return;
    c->tracked_ = true;
    updaters_.push_back(c);
}

void Engine::QueueStart(Component* c) {
    pendingStart_.push_back(c);
}

void Engine::NotifyDeactivated(Object* root) {
    routines_.StopWhere([root](const RoutineState& r) {
        Component* c = r.owner.get();
        return !c || c->gameObject() == root || c->gameObject()->IsDescendantOf(root);
    });
    physics_->OnDeactivated(root);
}

void Engine::NotifyDestroyed(Object* object) {
    // An object may be queued more than once; after its deletion the later Refs read as null and
    // are skipped.
    destroyQueue_.push_back(object);
}

void Engine::ProcessDestroys() {
    // Repeats because OnDisable and OnDestroy can destroy further objects, which then go in the
    // same frame.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (auto& ref : batch) {
            Object* o = ref.get();
            if (!o) continue;
            if (o->destroyPending_) {
                // Contacts end first, so every component hears its exits before OnDestroy.
                if (o->activeInHierarchy()) physics_->OnDeactivated(o);
                o->ForEach([](Object* x) {
                    for (size_t i = 0; i < x->components_.size(); ++i)
                        x->components_[i]->InternalDestroy();
                });
                tweens_->OnDestroyed(o);
                std::unique_ptr<Object> doomed = o->Detach();
                doomed.reset();
            } else {
                for (size_t i = 0; i < o->components_.size(); ++i) {
                    Component* c = o->components_[i].get();
                    if (c->destroyPending()) c->InternalDestroy();
                }
                std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) {
                    return c->destroyPending();
                });
                scenes_.hierarchy().Changed();
            }
        }
    }
}

void Engine::ScheduleCall(Component* c, const std::string& method, double delay, double rate) {
    if (!c->HasMethod(method)) {
        log::Error("'{}': cannot schedule '{}': no method of that name", c->name(), method);
        return;
    }
    // A negative delay counts as 0. The order number settles ties between calls due at the same
    // time.
    calls_.push_back({c, method, time_.time + std::max(0.0, delay), rate, callOrder_++});
}

void Engine::CancelCalls(Component* c, const std::string* method) {
    for (auto& call : calls_)
        if (call.target.get() == c && (!method || call.method == *method)) call.cancelled = true;
}

bool Engine::HasCall(const Component* c, const std::string& method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const ScheduledCall& call) {
        return !call.cancelled && call.target.get() == c && call.method == method;
    });
}

void Engine::RunScheduledCalls() {
    // Calls due this frame run in the order of their due time, then of scheduling.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= time_.time + 1e-9) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due
                                              : calls_[a].order < calls_[b].order;
    });
    std::vector<ScheduledCall> run;
    for (size_t i : due) {
        // Copies are run, so the methods can schedule and cancel calls without disturbing this
        // walk.
        run.push_back(calls_[i]);
        if (calls_[i].rate > 0) {
            // Advances from the due time, not from now, so frame lengths cause no drift. A call
            // due at 1.0 with rate 0.5, reached at 1.7, runs once and is next due at 1.5, so it
            // runs again in the next frame.
            calls_[i].due += calls_[i].rate;
            calls_[i].order = callOrder_++;
        } else {
            calls_[i].cancelled = true;
        }
    }
    std::erase_if(calls_, [](const ScheduledCall& c) { return c.cancelled || !c.target; });
    for (auto& call : run) {
        Component* c = call.target.get();
        // A call due in the same frame as an earlier one that asked for its scene's removal
        // dies with the scene too.
        if (!c || c->destroyPending() || !c->gameObject()) continue;
        if (c->gameObject()->scene() && c->gameObject()->scene()->unloading()) continue;
        // A repeating call cancelled by an earlier call this frame must not run.
        if (call.rate > 0 && !HasCall(c, call.method)) continue;
        c->CallMethod(call.method);
    }
}

void Engine::OnSceneUnloading(Scene& scene) {
    // Whatever the scene's components had pending dies with the removal request.
    auto inScene = [&scene](Component* c) {
        // A dead or detached owner counts as inside, so its leftovers are swept too.
        return !c || !c->gameObject() || c->gameObject()->scene() == &scene;
    };
    for (auto& call : calls_)
        if (inScene(call.target.get())) call.cancelled = true;
    routines_.StopWhere([&](const RoutineState& r) { return inScene(r.owner.get()); });
    physics_->OnSceneUnloading(scene);
    tweens_->OnSceneUnloading(scene);
}

void Engine::PostMessage(std::string objectName, std::string method, std::string arg) {
    std::lock_guard<std::mutex> lock(messagesMutex_);
    messages_.push_back({std::move(objectName), std::move(method), std::move(arg)});
}

void Engine::DeliverMessages() {
    std::vector<Message> batch;
    {
        // Held only for the swap: a handler may call PostMessage, which would deadlock on a mutex
        // still locked here. Its message arrives in the next frame.
        std::lock_guard<std::mutex> lock(messagesMutex_);
        batch.swap(messages_);
    }
    for (auto& m : batch) {
        Object* target = Find(m.object);
        if (!target) {
            log::Warn("message '{}' for '{}' dropped: no active object of that name", m.method,
                      m.object);
            continue;
        }
        bool handled = false;
        // The |= does not short-circuit, so each component is offered the message even after one
        // has handled it.
        for (size_t i = 0; i < target->components().size(); ++i)
            handled |= target->components()[i]->ReceiveMessage(m.method, m.arg);
        if (!handled) log::Warn("message '{}' for '{}': nobody handles it", m.method, m.object);
    }
}

void Engine::Quit() {
    for (Scene* s : scenes_.loadedScenes())
        for (Object* root : s->roots())
            root->ForEach([](Object* o) {
                for (size_t i = 0; i < o->components().size(); ++i)
                    o->components()[i]->OnApplicationQuit();
            });
    // Comes after the callbacks, so preferences they set are there to be saved.
    prefs_->SaveOnQuit();
    quitRequested_ = true;
}

}  // namespace engine
