#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/ref.h"

namespace engine {

namespace detail {

// How a fixed argument of a bound listener is kept: objects and components by Ref (so that a
// copied tree points at the copies, and a destroyed one reads as null), anything else by value.
template <class P>
struct FixedArg {
    using Param = std::remove_cv_t<std::remove_reference_t<P>>;
    using Pointee = std::remove_cv_t<std::remove_pointer_t<Param>>;
    static constexpr bool kTracked =
        std::is_pointer_v<Param> &&
        (std::is_same_v<Pointee, Object> || std::is_base_of_v<Component, Pointee>);
    using Stored = std::conditional_t<kTracked, Ref<Pointee>, Param>;
    static Param Get(const Stored& s) {
        if constexpr (kTracked) {
            return s.get();
        } else {
            return s;
        }
    }
};

}  // namespace detail

// A multicast event. Listeners run in the order they were added; a listener added while the
// event runs first runs at the next Invoke.
//
// A listener bound to a component method (with the event's arguments, with none, or with one
// fixed argument) keeps its target by Ref: copying an object tree with Instantiate points the
// copy's listeners at the copied components, and a listener whose target was destroyed is
// skipped (logged once). Copies of an event keep only such bound listeners, never plain
// functions, which may hold pointers into the original.
template <class... Args>
class Event {
public:
    using ListenerId = int;

    Event() = default;
    Event(const Event& other) : nextId_(other.nextId_) { CopyBound(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            listeners_.clear();
            nextId_ = other.nextId_;
            CopyBound(other);
        }
        return *this;
    }
    // A move keeps every listener.
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    ListenerId AddListener(std::function<void(Args...)> fn) {
        if (!fn) return 0;
        auto l = std::make_shared<Listener>();
        l->fn = std::move(fn);
        return Add(std::move(l));
    }

    // target->method(args...)
    template <class T, class M>
    ListenerId AddListener(T* target, void (M::*method)(Args...)) {
        CheckTarget<T, M>();
        return Bind(target, [method](Component* c, Args... args) {
            (static_cast<T*>(c)->*method)(std::forward<Args>(args)...);
        });
    }

    // target->method(), ignoring the event's arguments.
    template <class T, class M>
    ListenerId AddListener(T* target, void (M::*method)()) requires(sizeof...(Args) > 0) {
        CheckTarget<T, M>();
        return Bind(target, [method](Component* c, Args...) { (static_cast<T*>(c)->*method)(); });
    }

    // target->method(fixed), ignoring the event's arguments.
    template <class T, class M, class P, class A>
    ListenerId AddListener(T* target, void (M::*method)(P), A&& fixed) {
        CheckTarget<T, M>();
        using Fixed = detail::FixedArg<P>;
        typename Fixed::Stored stored(std::forward<A>(fixed));
        return Bind(target, [method, stored](Component* c, Args...) {
            (static_cast<T*>(c)->*method)(Fixed::Get(stored));
        });
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& l) { return l->id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        // A snapshot: listeners added or removed meanwhile change the next Invoke only.
        std::vector<std::shared_ptr<Listener>> run = listeners_;
        for (const auto& l : run) {
            if (!l->bound) {
                l->fn(args...);
                continue;
            }
            Component* target = l->target.get();
            if (!target) {
                if (!l->reported) {
                    l->reported = true;
                    log::Warn("event listener skipped: its target on '{}' was destroyed",
                              l->targetName);
                }
                continue;
            }
            l->bound(target, args...);
        }
    }

private:
    struct Listener {
        ListenerId id = 0;
        std::function<void(Args...)> fn;
        std::function<void(Component*, Args...)> bound;
        Ref<Component> target;
        std::string targetName;
        bool reported = false;
    };

    template <class T, class M>
    static constexpr void CheckTarget() {
        static_assert(std::is_base_of_v<Component, T>, "listeners bind to component methods");
        static_assert(std::is_base_of_v<M, T>, "the method must belong to the target's class");
    }

    template <class T, class F>
    ListenerId Bind(T* target, F&& call) {
        if (!target) {
            log::Error("event: cannot bind a listener to a missing component");
            return 0;
        }
        auto l = std::make_shared<Listener>();
        l->target = static_cast<Component*>(target);
        l->targetName = target->name();
        l->bound = std::forward<F>(call);
        return Add(std::move(l));
    }

    ListenerId Add(std::shared_ptr<Listener> l) {
        l->id = ++nextId_;
        listeners_.push_back(std::move(l));
        return nextId_;
    }

    void CopyBound(const Event& other) {
        for (const auto& l : other.listeners_)
            if (l->bound) listeners_.push_back(std::make_shared<Listener>(*l));
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
