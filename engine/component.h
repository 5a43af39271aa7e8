#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class Object;
class Transform;
class Collider2D;
struct Collision2D;

// Base of everything attached to an object. Callbacks are made by the engine as the object's
// lifecycle and the frame go on; copies made by Instantiate keep the field values.
class Component : public Trackable {
public:
    Component() = default;
    virtual ~Component();

    Object* gameObject() const { return object_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lifecycle callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // Contacts (the other collider) and a press on this object's collider.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseDrag() {}

    // Calls scheduled by method name, in scaled time.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;
    // Runs a registered method now; false (logged) when the name is unknown.
    bool CallMethod(const std::string& method);
    bool HasMethod(const std::string& method) const { return methods_.count(method) != 0; }

    // Routines; they stop when the object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(const std::string& name, std::any arg = {});
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    // Messages by name with a text argument (used for the host's answers).
    bool ReceiveMessage(const std::string& method, const std::string& arg);

    // Engine internals.
    void InternalWake();           // Awake once; OnEnable when enabled
    void InternalSleep();          // OnDisable when enabled; stops its routines
    void InternalMarkDestroyed();  // removal at the end of the frame
    void InternalDestroy();        // OnDisable and OnDestroy before deletion
    bool destroyPending() const { return destroyed_; }
    bool wantsUpdate() const { return wantsUpdate_; }
    bool wantsFixedUpdate() const { return wantsFixedUpdate_; }
    bool started() const { return started_; }
    void InternalStart();

protected:
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    template <class T>
    void RegisterMethod(const std::string& name, void (T::*m)()) {
        methods_[name] = [m](Component& c) { (static_cast<T&>(c).*m)(); };
    }
    template <class T>
    void RegisterRoutine(const std::string& name, Routine (T::*m)()) {
        routines_[name] = [m](Component& c, const std::any&) { return (static_cast<T&>(c).*m)(); };
    }
    template <class T, class Arg>
    void RegisterRoutine(const std::string& name, Routine (T::*m)(Arg)) {
        routines_[name] = [m](Component& c, const std::any& a) {
            using A = std::decay_t<Arg>;
            const A* v = std::any_cast<A>(&a);
            return (static_cast<T&>(c).*m)(v ? *v : A{});
        };
    }
    template <class T>
    void RegisterMessage(const std::string& name, void (T::*m)(const std::string&)) {
        messages_[name] = [m](Component& c, const std::string& s) { (static_cast<T&>(c).*m)(s); };
    }

private:
    friend class Object;
    friend class Engine;
    friend Object* Instantiate(Object*, Object*, bool);

    template <class T>
    void InitCallbacks() {
        if constexpr (std::is_copy_constructible_v<T>) {
            cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        wantsUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        wantsFixedUpdate_ = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    }

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool wantsUpdate_ = false;
    bool wantsFixedUpdate_ = false;
    bool tracked_ = false;
    std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
    std::unordered_map<std::string, std::function<void(Component&)>> methods_;
    std::unordered_map<std::string, std::function<Routine(Component&, const std::any&)>> routines_;
    std::unordered_map<std::string, std::function<void(Component&, const std::string&)>> messages_;
};

// Creates components by class name, for scene data and for the play scene's stage components.
class ComponentFactory {
public:
    using Maker = std::function<Component*(Object*)>;
    template <class T>
    static void Register(const std::string& className);
    static void Register(const std::string& className, Maker maker);
    static Component* Create(std::string_view className, Object* object);
    static bool Has(std::string_view className);
};

}  // namespace engine
