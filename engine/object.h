#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Object;
class Scene;

enum class Space { Self, World };

// Layout rectangle of a UI object, in the parent's canvas pixels.
struct RectData {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
};

class Transform;

// Where an object stands in the world: built down the hierarchy one level at a time, each
// level applying its parent's placement to its own local values.
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    Vec3 Apply(Vec3 local) const { return position + rotation * Vec3::Scale(scale, local); }
    // The local point that Apply takes to `world` (0 on an axis of zero scale).
    Vec3 InverseApply(Vec3 world) const;
    Placement Child(const Transform& t) const;
};

// Position, rotation and scale of an object relative to its parent, and for UI objects the
// layout rectangle. Lives inside its Object.
class Transform {
public:
    explicit Transform(Object* owner) : owner_(owner) {}

    Object* gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 position() const;
    void SetPosition(Vec3 p);

    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Quat rotation() const;
    void SetRotation(Quat q);
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    void Rotate(Vec3 euler, Space space = Space::Self);

    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec3 lossyScale() const;
    // World position, rotation and scale together, in one walk up the hierarchy.
    Placement placement() const;

    // Moves along the object's own axes (Self) or the world's, by a distance in world units.
    void Translate(Vec3 delta, Space space = Space::Self);
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 dir) const { return rotation() * dir; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

    // Hierarchy, forwarded to the object.
    Transform* parent() const;
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Layout rectangle (UI objects).
    bool isRect() const { return rect_.has_value(); }
    void MakeRect();
    const RectData& rectData() const { return rect_ ? *rect_ : kNoRect; }
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    Vec2 sizeDelta() const { return rectData().sizeDelta; }
    void SetSizeDelta(Vec2 s);
    Vec2 pivot() const { return rectData().pivot; }
    // Keeps the rectangle where it is.
    void SetPivot(Vec2 p);
    Vec2 anchorMin() const { return rectData().anchorMin; }
    Vec2 anchorMax() const { return rectData().anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    // Size of the rectangle in its own pixels.
    Vec2 rectSize() const;
    // The rectangle in the object's local space (origin at the pivot).
    Rect rect() const;
    // The rectangle's four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;

    // Set when the layout rectangle of this object, or the placement or rectangle of anything
    // below it, changed since the flag was last cleared. The UI's cached bounds of a subtree
    // (in the subtree root's own space) read and clear it; a change marks its way up until it
    // meets a mark, so a clear mark means nothing below changed.
    bool subtreeChanged() const { return subtreeChanged_; }
    void ClearSubtreeChanged() const { subtreeChanged_ = false; }

private:
    friend class Object;
    static constexpr RectData kNoRect{};
    Vec2 AnchorReference() const;  // in the parent's local space
    // The object's placement changed: what holds it is marked. Its rectangle changed: so is it.
    void NoteMoved();
    void NoteReshaped();
    static void MarkUpwards(Object* o);
    Object* owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    std::optional<RectData> rect_;
    mutable bool subtreeChanged_ = true;
};

inline Placement Placement::Child(const Transform& t) const {
    return {Apply(t.localPosition()), rotation * t.localRotation(),
            Vec3::Scale(scale, t.localScale())};
}

// An object of a scene: a name, an active flag, a transform, children and components.
class Object : public Trackable {
public:
    // Creates an object under `parent`, or at the root of the scene being built (or of the active
    // scene) when there is none.
    static Object* Create(std::string name, Object* parent = nullptr);
    // A UI object: an object whose transform has a layout rectangle.
    static Object* CreateUI(std::string name, Object* parent, Vec2 size = {100, 100});
    ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool destroyPending() const { return destroyPending_; }

    Object* parent() const { return parent_; }
    // Refuses (and logs) a parent that is this object or one of its descendants.
    bool SetParent(Object* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* GetChild(int index) const;
    // A direct child by name, or a path of names "A/B/C"; inactive children included.
    Object* FindChild(std::string_view path) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsDescendantOf(const Object* other) const;

    template <class T>
    T* AddComponent();
    // Creates a component by its registered class name; nullptr (logged) when unknown.
    Component* AddComponent(std::string_view className);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }

    // Visits this object and all descendants depth-first.
    template <class F>
    void ForEach(F&& f, bool includeInactive = true);

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend Object* Instantiate(Object*, Object*, bool);
    friend void Destroy(Object*);
    friend void DontDestroyOnLoad(Object*);
    explicit Object(std::string name);
    static std::unique_ptr<Object> CloneTree(
        const Object* src, detail::CloneContext& ctx,
        std::vector<std::pair<const Component*, Object*>>& comps);

    Component* Attach(std::unique_ptr<Component> c);
    std::unique_ptr<Object> Detach();
    void AttachTo(Object* parent, std::unique_ptr<Object> self, int index = -1);
    void AttachAsRoot(Scene* scene, std::unique_ptr<Object> self);
    void SetSceneRecursive(Scene* scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    Transform transform_;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Marks an object (or a component) for removal at the end of the frame.
void Destroy(Object* object);
void Destroy(Component* component);
// Copies an object tree with its components and their field values. The copy goes under
// `parent` (or the original's parent) and wakes at once when active.
Object* Instantiate(Object* original, Object* parent = nullptr, bool worldPositionStays = false);
// Keeps a root object (with its tree) across scene loads.
void DontDestroyOnLoad(Object* object);
// The first active object of that name, or path "A/B", in the loaded scenes.
Object* Find(std::string_view nameOrPath);
// Every active object of that name in the loaded scenes.
std::vector<Object*> FindAll(std::string_view name);

// ---- templates ----

template <class T>
T* Object::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>();
    c->template InitCallbacks<T>();
    return static_cast<T*>(Attach(std::move(c)));
}

template <class T>
T* Object::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Object::GetComponentInParent(bool includeInactive) const {
    for (const Object* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class F>
void Object::ForEach(F&& f, bool includeInactive) {
    if (!includeInactive && !activeSelf_) return;
    f(this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(f, includeInactive);
}

}  // namespace engine

namespace engine {
template <class T>
void ComponentFactory::Register(const std::string& className) {
    Register(className, [](Object* o) -> Component* { return o->AddComponent<T>(); });
}
}  // namespace engine
