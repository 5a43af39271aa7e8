/*
 * Carries a component through waking, enabling, starting, sleeping and destruction, and passes its
 * timed calls and routines to the engine with itself as owner. The flags awoken_, enableCalled_
 * and started_ record which callbacks have been made, so OnEnable and OnDisable alternate and
 * Awake and Start run at most once. Starting and removal are queued with the engine, which later
 * calls InternalStart and InternalDestroy. Named methods, routines and messages are looked up in
 * tables held by each component.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

namespace engine {

namespace {
// Built on first use, so Register also works during static initialisation, whatever the order of
// the source files.
std::unordered_map<std::string, ComponentFactory::Maker>& Makers() {
    static std::unordered_map<std::string, ComponentFactory::Maker> makers;
    return makers;
}
}  // namespace

// The copy has no object and no lifecycle flags set, so it wakes and starts on its own. The tables
// can be copied as they are because their functions take the component as an argument instead of
// capturing one.
Component::Component(const Component& other)
    : Trackable(other),
      enabled_(other.enabled_),
      methods_(other.methods_),
      routines_(other.routines_),
      messages_(other.messages_) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}
const std::string& Component::name() const {
    static const std::string kNone;
    return object_ ? object_->name() : kNone;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Unless the component is awake on an active object, only the flag changes; InternalWake reads
    // it later.
    if (!object_ || !object_->activeInHierarchy() || !awoken_) return;
    if (enabled && !enableCalled_) {
        // Set before the callback, so an OnEnable that disables the component again still gets its
        // OnDisable.
        enableCalled_ = true;
        OnEnable();
        if (!started_) Engine::Get().QueueStart(this);
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

void Component::InternalWake() {
    if (destroyed_) return;
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    // Checked after Awake, which may itself have disabled the component or deactivated the object.
    if (enabled_ && !enableCalled_ && object_->activeInHierarchy()) {
        enableCalled_ = true;
        OnEnable();
        if (!started_) Engine::Get().QueueStart(this);
    }
}

void Component::InternalSleep() {
    if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
    Engine::Get().routines().StopAll(this);
}

void Component::InternalStart() {
    // A component disabled and re-enabled before its first Start is queued twice; started_ turns
    // the second entry into a no-op.
    if (started_ || destroyed_ || !isActiveAndEnabled()) return;
    started_ = true;
    Start();
}

void Component::InternalMarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    if (object_) Engine::Get().NotifyDestroyed(object_);
}

void Component::InternalDestroy() {
    if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
    Engine::Get().routines().StopAll(this);
    Engine::Get().CancelCalls(this, nullptr);
    // A component that never woke gets no OnDestroy.
    if (awoken_) OnDestroy();
}

void Component::Invoke(const std::string& method, float delay) {
    // A rate of -1 marks a single run, since the engine repeats only rates above 0;
    // InvokeRepeating with rate 0 therefore also runs once.
    Engine::Get().ScheduleCall(this, method, delay, -1);
}
void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
    Engine::Get().ScheduleCall(this, method, delay, rate);
}
void Component::CancelInvoke() {
    Engine::Get().CancelCalls(this, nullptr);
}
void Component::CancelInvoke(const std::string& method) {
    Engine::Get().CancelCalls(this, &method);
}
bool Component::IsInvoking(const std::string& method) const {
    return Engine::Get().HasCall(this, method);
}

bool Component::CallMethod(const std::string& method) {
    auto it = methods_.find(method);
    if (it == methods_.end()) {
        log::Error("'{}': no method named '{}'", name(), method);
        return false;
    }
    auto fn = it->second;  // the call may change the table
    fn(*this);
    return true;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!object_ || !object_->activeInHierarchy()) {
        log::Warn("'{}': a routine cannot start while the object is inactive", name());
        return {};
    }
    return Engine::Get().routines().Start(this, std::move(routine), "");
}

RoutineHandle Component::StartCoroutine(const std::string& name, std::any arg) {
    auto it = routines_.find(name);
    if (it == routines_.end()) {
        log::Error("'{}': no routine named '{}'", this->name(), name);
        return {};
    }
    if (!object_ || !object_->activeInHierarchy()) {
        log::Warn("'{}': routine '{}' cannot start while the object is inactive", this->name(),
                  name);
        return {};
    }
    auto make = it->second;
    return Engine::Get().routines().Start(this, make(*this, arg), name);
}

void Component::StopCoroutine(RoutineHandle handle) {
    Engine::Get().routines().Stop(handle);
}
void Component::StopCoroutine(const std::string& name) {
    Engine::Get().routines().Stop(this, name);
}
void Component::StopAllCoroutines() {
    Engine::Get().routines().StopAll(this);
}

bool Component::ReceiveMessage(const std::string& method, const std::string& arg) {
    auto it = messages_.find(method);
    if (it == messages_.end()) return false;
    auto fn = it->second;
    fn(*this, arg);
    return true;
}

void ComponentFactory::Register(const std::string& className, Maker maker) {
    Makers()[className] = std::move(maker);
}

Component* ComponentFactory::Create(std::string_view className, Object* object) {
    auto it = Makers().find(std::string(className));
    return it == Makers().end() ? nullptr : it->second(object);
}

bool ComponentFactory::Has(std::string_view className) {
    return Makers().count(std::string(className)) != 0;
}

}  // namespace engine
