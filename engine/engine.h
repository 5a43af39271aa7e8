#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene.h"

namespace engine {

class Component;
class Object;
class Tweens;
class Physics;
class Input;
class Audio;
class Prefs;
class Resources;
class Services;
class HostBridge;
class UIEvents;
class Renderer2D;

// Frame time, scaled and unscaled.
struct Time {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start
    double deltaTime = 0;     // scaled seconds of this frame (fixed step inside fixed steps)
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 0.2;
    long frameCount = 0;
};

// The runtime: owns every service and runs the frame in the fixed order
// loads → host messages → input → fixed steps → frame callbacks → scheduled calls → routines →
// tweens → end-of-frame removals and loads → the save the frame asked for (Prefs::RequestSave;
// the Home key asks for one).
class Engine {
public:
    static Engine& Get();
    // Drops everything (scenes, statics of the engine, services) and starts afresh.
    static void Reset();

    Engine();
    ~Engine();

    Time& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    Tweens& tweens() { return *tweens_; }
    Physics& physics() { return *physics_; }
    Input& input() { return *input_; }
    UIEvents& ui() { return *ui_; }
    Audio& audio() { return *audio_; }
    Prefs& prefs() { return *prefs_; }
    Resources& resources() { return *resources_; }
    Services& services() { return *services_; }
    HostBridge& host() { return *host_; }

    // Runs one frame of `dt` real seconds.
    void Step(double dt);
    // Orderly shutdown: quit callbacks, then the preference store is saved.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Host messages arrive here from any thread and are delivered on the main loop to the
    // components of the named active object.
    void PostMessage(std::string objectName, std::string method, std::string arg);

    // Scheduled calls by method name.
    void ScheduleCall(Component* c, const std::string& method, double delay, double rate);
    void CancelCalls(Component* c, const std::string* method);
    bool HasCall(const Component* c, const std::string& method) const;

    // Lifecycle bookkeeping used by Object and Component.
    void QueueStart(Component* c);
    void TrackUpdates(Component* c);
    void NotifyDeactivated(Object* root);
    void NotifyDestroyed(Object* object);

private:
    void RunPendingStarts();
    void ProcessDestroys();
    void RunFixedSteps();
    void RunUpdates();
    void RunScheduledCalls();
    void DeliverMessages();
    void OnSceneUnloading(Scene& scene);

    struct ScheduledCall {
        Ref<Component> target;
        std::string method;
        double due;
        double rate;  // < 0: once
        long order;
        bool cancelled = false;
    };
    struct Message {
        std::string object, method, arg;
    };

    Time time_;
    SceneManager scenes_;
    RoutineScheduler routines_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<UIEvents> ui_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<HostBridge> host_;

    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> updaters_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<ScheduledCall> calls_;
    long callOrder_ = 0;
    std::mutex messagesMutex_;
    std::vector<Message> messages_;
    double fixedAccumulator_ = 0;
    bool inFixedStep_ = false;
    bool quitRequested_ = false;
};

// Shorthands for game code.
inline Engine& Runtime() {
    return Engine::Get();
}
inline Time& GetTime() {
    return Engine::Get().time();
}

}  // namespace engine
