#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class Component;

// Anything a Ref can point at. Its token expires when it is deleted; a copy is a new thing.
class Trackable {
public:
    Trackable() : alive_(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) : alive_(std::make_shared<char>(0)) {}
    Trackable& operator=(const Trackable&) { return *this; }
    std::weak_ptr<char> token() const { return alive_; }

private:
    std::shared_ptr<char> alive_;
};

namespace detail {

class RefBase;

// While an object tree is copied, every Ref copied on the way is recorded here and later
// pointed at the copy of its target when that target is inside the copied tree.
struct CloneContext {
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;
    std::vector<RefBase*> refs;
    static CloneContext*& Current();
    void Fixup();
};

class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& o) : obj_(o.obj_), comp_(o.comp_), alive_(o.alive_) { Record(); }
    RefBase& operator=(const RefBase& o) {
        obj_ = o.obj_;
        comp_ = o.comp_;
        alive_ = o.alive_;
        Record();
        return *this;
    }
    bool alive() const { return (obj_ || comp_) && !alive_.expired(); }

protected:
    void SetObject(Object* o);
    void SetComponent(Component* c);
    Object* obj_ = nullptr;
    Component* comp_ = nullptr;
    std::weak_ptr<char> alive_;

private:
    friend struct CloneContext;
    void Record() {
        if (CloneContext* c = CloneContext::Current()) c->refs.push_back(this);
    }
};

}  // namespace detail

// A weak reference to an object or a component: reads as null once its target is gone.
// Refs held by components are re-pointed when the tree they live in is copied.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    Ref& operator=(T* p) {
        Assign(p);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        obj_ = nullptr;
        comp_ = nullptr;
        alive_.reset();
        return *this;
    }

    T* get() const {
        if (!alive()) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return obj_;
        } else {
            return static_cast<T*>(comp_);
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    void Assign(T* p) {
        if (!p) {
            *this = nullptr;
            return;
        }
        if constexpr (std::is_same_v<T, Object>) {
            SetObject(p);
        } else {
            SetComponent(static_cast<Component*>(p));
        }
    }
};

}  // namespace engine
