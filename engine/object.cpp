/*
 * Implements the object tree: ownership, active state, world placement, UI layout, cloning and
 * lookup. A parent, or the scene for a root, owns its objects through unique_ptr, while parent_,
 * scene_ and owner_ are plain back pointers that Detach and the Attach functions keep in step.
 * World values are not stored but computed up the parent chain on request, and changes leave marks
 * on the way up for cached UI bounds. Whenever an object's effective active state flips, through
 * SetActive or a new parent, its components are woken or put to sleep, after the tree itself is
 * consistent.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

// ---------------------------------------------------------------- Transform

Transform* Transform::parent() const {
    return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

// Undoes Apply in reverse order: first the position, then the rotation, then the scale. With
// position 10 and scale 2 on x and no turn, world 16 becomes (16 - 10) / 2 = 3.
Vec3 Placement::InverseApply(Vec3 world) const {
    Vec3 d = rotation.Inverse() * (world - position);
    // A zero scale flattens the axis, so no local value can be recovered; 0 keeps infinities and
    // NaN out of the result.
    auto safe = [](float v, float k) { return k == 0 ? 0.0f : v / k; };
    return {safe(d.x, scale.x), safe(d.y, scale.y), safe(d.z, scale.z)};
}

// Recurses to the root and applies the levels on the way back, so the cost grows with the depth.
// Callers that need several world values or points should take one Placement and reuse it.
Placement Transform::placement() const {
    Transform* p = parent();
    return p ? p->placement().Child(*this) : Placement{localPosition_, localRotation_, localScale_};
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetLocalPosition(Vec3 p) {
    // A NaN stored here would spread to the world position of everything below, so the old
    // position is kept instead. SetPosition and SetAnchoredPosition end up here too and share the
    // check.
    if (!IsFinite(p)) {
        log::Warn("object '{}': ignored a position that is not a number", owner_->name());
        return;
    }
    // Compared before the assignment, so that writing the same position again leaves the cached
    // bounds valid.
    bool moved = !(p == localPosition_);
    localPosition_ = p;
    if (moved) NoteMoved();
}

void Transform::SetPosition(Vec3 p) {
    Transform* parentT = parent();
    // The parent's placement takes the world point into the parent's space, which is where
    // localPosition_ is measured. Under a parent with zero scale on an axis, that local coordinate
    // becomes 0.
    SetLocalPosition(parentT ? parentT->InverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetLocalRotation(Quat q) {
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) {
        log::Warn("object '{}': ignored a rotation that is not a number", owner_->name());
        return;
    }
    bool turned = !(q == localRotation_);
    localRotation_ = q;
    if (turned) NoteMoved();
}

void Transform::SetRotation(Quat q) {
    Transform* p = parent();
    // World rotation is parent * local, so local is the parent's inverse * world. The inverse has
    // to stand on the left, since the product does not commute.
    SetLocalRotation(p ? p->rotation().Inverse() * q : q);
}

void Transform::Rotate(Vec3 euler, Space space) {
    Quat r = Quat::Euler(euler);
    if (space == Space::Self) {
        // A factor on the right turns about the object's own axes; in the other branch, a factor
        // on the left turns about the world's axes.
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::SetLocalScale(Vec3 s) {
    bool scaled = !(s == localScale_);
    localScale_ = s;
    if (scaled) NoteMoved();
}

void Transform::MarkUpwards(Object* o) {
    // Stops at the first object already marked, so a run of moves under the same parent costs a
    // single check each after the first.
    for (; o && !o->transform_.subtreeChanged_; o = o->parent_)
        o->transform_.subtreeChanged_ = true;
}

void Transform::NoteMoved() {
    // Starts at the parent: a move changes how this object sits in its parent, but not its bounds
    // in its own space. NoteReshaped starts at the object itself because its own rectangle
    // differs.
    MarkUpwards(owner_->parent());
}

void Transform::NoteReshaped() {
    MarkUpwards(owner_);
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    // Multiplies the scales axis by axis and ignores rotations in between, so below a turned and
    // unevenly scaled parent it is an approximation.
    return p ? Vec3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vec3 delta, Space space) {
    // For Self the delta is turned but not scaled, so a step of 5 covers 5 world units whatever
    // the object's scale.
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return placement().Apply(local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return placement().InverseApply(world);
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    return owner_->SetParent(parent ? parent->owner_ : nullptr, worldPositionStays);
}
int Transform::childCount() const {
    return owner_->childCount();
}
Transform* Transform::GetChild(int index) const {
    Object* c = owner_->GetChild(index);
    return c ? &c->transform_ : nullptr;
}
Transform* Transform::Find(std::string_view path) const {
    Object* c = owner_->FindChild(path);
    return c ? &c->transform_ : nullptr;
}
int Transform::GetSiblingIndex() const {
    return owner_->siblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    owner_->SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    // Any index past the end will do, as Object::SetSiblingIndex clamps it to the last place.
    owner_->SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    owner_->SetSiblingIndex(0);
}

void Transform::MakeRect() {
    // An existing rectangle keeps its values, which lets the setters below call this first. On a
    // plain object they therefore create a default rectangle and then change it.
    if (rect_) return;
    rect_ = RectData{};
    NoteReshaped();
}

Vec2 Transform::rectSize() const {
    if (!rect_) return {0, 0};
    Vec2 parentSize{0, 0};
    if (Transform* p = parent(); p && p->isRect()) parentSize = p->rectSize();
    // The span between the anchors takes its share of the parent's size and sizeDelta is added. In
    // a parent 200 wide, anchors 0 to 1 with sizeDelta -20 give 180; with equal anchors the share
    // is 0 and sizeDelta is the size. A parent without a rectangle counts as size 0.
    return {parentSize.x * (rect_->anchorMax.x - rect_->anchorMin.x) + rect_->sizeDelta.x,
            parentSize.y * (rect_->anchorMax.y - rect_->anchorMin.y) + rect_->sizeDelta.y};
}

Rect Transform::rect() const {
    Vec2 size = rectSize();
    Vec2 pv = rectData().pivot;
    // The pivot is the local origin, so the minimum corner lies at minus pivot times size: 100
    // wide with pivot 0.5 starts at -50.
    return {-pv.x * size.x, -pv.y * size.y, size.x, size.y};
}

Vec2 Transform::AnchorReference() const {
    Transform* p = parent();
    if (!rect_ || !p || !p->isRect()) return {0, 0};
    Rect pr = p->rect();
    const RectData& r = *rect_;
    // Picks the point between the two anchors at the pivot's fraction, then maps it onto the
    // parent's rectangle. In a parent 200 wide with pivot 0.5, which starts at -100, both anchors
    // at 1 give -100 + 200 * 1 = 100.
    float ax = r.anchorMin.x + (r.anchorMax.x - r.anchorMin.x) * r.pivot.x;
    float ay = r.anchorMin.y + (r.anchorMax.y - r.anchorMin.y) * r.pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vec2 Transform::anchoredPosition() const {
    Vec2 ref = AnchorReference();
    return {localPosition_.x - ref.x, localPosition_.y - ref.y};
}

void Transform::SetAnchoredPosition(Vec2 p) {
    Vec2 ref = AnchorReference();
    SetLocalPosition({ref.x + p.x, ref.y + p.y, localPosition_.z});
}

void Transform::SetSizeDelta(Vec2 s) {
    MakeRect();
    if (s == rect_->sizeDelta) return;
    Vec2 ap = anchoredPosition();
    rect_->sizeDelta = s;
    NoteReshaped();
    SetAnchoredPosition(ap);
}

void Transform::SetPivot(Vec2 p) {
    MakeRect();
    // Keep the rectangle's minimum corner where it is in the parent.
    Rect before = rect();
    Vec2 minBefore{localPosition_.x + before.x, localPosition_.y + before.y};
    rect_->pivot = p;
    Rect after = rect();
    // Width 100 with pivot 0.5 at x = 0 has its minimum at -50; with pivot 0 the rectangle starts
    // at 0, so x becomes -50. The write bypasses SetLocalPosition, which is why NoteMoved is
    // called by hand.
    localPosition_.x = minBefore.x - after.x;
    localPosition_.y = minBefore.y - after.y;
    NoteReshaped();
    NoteMoved();
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    MakeRect();
    if (min == rect_->anchorMin && max == rect_->anchorMax) return;
    // Must be read before the anchors change, because they move the reference point. Putting it
    // back afterwards keeps the offset from the anchors, so localPosition_ shifts instead: in a
    // parent from -100 to 100, going from anchors 0.5 to 0 turns an x of 10 into -90.
    Vec2 ap = anchoredPosition();
    rect_->anchorMin = min;
    rect_->anchorMax = max;
    NoteReshaped();
    SetAnchoredPosition(ap);
}

void Transform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    Vec3 local[4] = {{r.x, r.y, 0},
                     {r.x, r.y + r.height, 0},
                     {r.x + r.width, r.y + r.height, 0},
                     {r.x + r.width, r.y, 0}};
    // Computed once for the four corners, as it walks the whole parent chain.
    Placement at = placement();
    for (int i = 0; i < 4; ++i) out[i] = at.Apply(local[i]);
}

// ---------------------------------------------------------------- Object

namespace {
void HierarchyChanged() {
    Engine::Get().scenes().hierarchy().Changed();
}
}  // namespace

// The transform keeps a raw pointer to this object. That holds because an Object cannot be copied
// and changes of owner move the unique_ptr, not the object.
Object::Object(std::string name) : name_(std::move(name)), transform_(this) {}

// The explicit order matters: left to themselves, members are destroyed in reverse order of
// declaration, which would take the components before the children.
Object::~Object() {
    // Children first, then our own components, so that every destructor sees a whole parent.
    children_.clear();
    components_.clear();
}

Object* Object::Create(std::string name, Object* parent) {
    auto owned = std::unique_ptr<Object>(new Object(std::move(name)));
    // Taken before ownership moves into the tree, where `owned` becomes empty.
    Object* o = owned.get();
    if (parent) {
        o->AttachTo(parent, std::move(owned));
    } else {
        o->AttachAsRoot(Engine::Get().scenes().targetScene(), std::move(owned));
    }
    return o;
}

Object* Object::CreateUI(std::string name, Object* parent, Vec2 size) {
    Object* o = Create(std::move(name), parent);
    o->transform_.MakeRect();
    o->transform_.rect_->sizeDelta = size;
    o->transform_.NoteReshaped();
    return o;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    // An object without a scene is inactive whatever its flags say. Cloning relies on this: a copy
    // under construction triggers no callbacks.
    return scene_ && scene_->live_;
}

static void WakeTree(Object* root);
static void SleepTree(Object* root);

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent both readings are false, so the flag is stored but nothing wakes.
    // The object wakes later, when WakeTree comes down from the parent.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was == now) return;
    if (now) {
        WakeTree(this);
    } else {
        SleepTree(this);
    }
}

// Awake and OnEnable for every component of the now-active part of the tree, object by object.
static void WakeObject(Object* o) {
    for (size_t i = 0; i < o->components().size(); ++i) {
        // Asked again before each component, because a callback may have switched the object off.
        // The loops go by index and reread the size, since a callback that adds to the vector
        // would invalidate iterators.
        if (!o->activeInHierarchy()) return;
        Component* c = o->components()[i].get();
        Engine::Get().TrackUpdates(c);
        c->InternalWake();
    }
}

static void WakeTree(Object* root) {
    if (!root->activeInHierarchy()) return;
    WakeObject(root);
    for (size_t i = 0; i < root->children().size(); ++i) WakeTree(root->children()[i].get());
}

static void SleepObjects(Object* o) {
    // A subtree switched off by its own flag was already asleep, so it gets no second sleep call.
    if (!o->activeSelf()) return;
    for (size_t i = 0; i < o->components().size(); ++i) o->components()[i]->InternalSleep();
    for (size_t i = 0; i < o->children().size(); ++i) SleepObjects(o->children()[i].get());
}

static void SleepTree(Object* root) {
    // The flag is already down: callbacks see the object as inactive.
    for (size_t i = 0; i < root->components().size(); ++i) root->components()[i]->InternalSleep();
    for (size_t i = 0; i < root->children().size(); ++i) SleepObjects(root->children()[i].get());
    Engine::Get().NotifyDeactivated(root);
}

Object* Object::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        log::Error("object '{}': no child at index {}", name_, index);
        return nullptr;
    }
    return children_[index].get();
}

// Takes one name per turn: "A/B" looks for A among the children, then for B among A's. The first
// child of a matching name is followed without trying namesakes if the rest of the path fails. An
// empty path gives nullptr, and a trailing slash is ignored.
Object* Object::FindChild(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Object*>(cur);
}

int Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int cur = siblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (cur == index) return;
    auto self = std::move(list[cur]);
    list.erase(list.begin() + cur);
    // The index counts places after the removal: in A, B, C, moving A to 2 gives B, C, A.
    list.insert(list.begin() + index, std::move(self));
    HierarchyChanged();
}

bool Object::IsDescendantOf(const Object* other) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == other) return true;
    return false;
}

// Hands ownership to the caller, who must attach the object again or it is destroyed with the
// returned pointer. scene_ is left as it was, which SetParent uses to choose the scene for a new
// root.
std::unique_ptr<Object> Object::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            auto self = std::move(list[i]);
            list.erase(list.begin() + i);
            parent_ = nullptr;
            HierarchyChanged();
            return self;
        }
    }
    return nullptr;
}

void Object::AttachTo(Object* parent, std::unique_ptr<Object> self, int index) {
    parent_ = parent;
    // The whole subtree takes over the parent's scene, since every object holds its own scene
    // pointer.
    SetSceneRecursive(parent->scene_);
    auto& list = parent->children_;
    // A negative index, such as the default -1, or one past the end appends.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, std::move(self));
    HierarchyChanged();
}

void Object::AttachAsRoot(Scene* scene, std::unique_ptr<Object> self) {
    // Leaves parent_ alone, so it must already be null, as it is after construction or Detach.
    SetSceneRecursive(scene);
    scene->roots_.push_back(std::move(self));
    HierarchyChanged();
}

void Object::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

bool Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    // A cycle would leave the objects owning each other, cut off from the scene, and the walks up
    // parent_ would not end.
    if (parent == this || (parent && parent->IsDescendantOf(this))) {
        log::Error("object '{}': refused a parent that would make a cycle", name_);
        return false;
    }
    // World values and active state have to be read before Detach, while the old parent chain is
    // still in place.
    Vec3 worldPos = transform_.position();
    Quat worldRot = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();
    bool was = activeInHierarchy();

    std::unique_ptr<Object> self = Detach();
    if (parent) {
        AttachTo(parent, std::move(self));
    } else {
        AttachAsRoot(scene_ ? scene_ : Engine::Get().scenes().targetScene(), std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3::One();
        // World scale 6 under a parent of scale 2 gives local 3. Where the parent's scale is 0 no
        // local value can restore the old one, so the world value is used as it is.
        auto safe = [](float v, float k) { return k == 0 ? v : v / k; };
        transform_.SetLocalScale(
            {safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)});
    }
    // Callbacks run last, when the object already has its final parent and placement. A move
    // between two active parents triggers none.
    bool now = activeInHierarchy();
    if (was && !now) {
        SleepTree(this);
    } else if (!was && now) {
        WakeTree(this);
    }
    return true;
}

Component* Object::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner and the list entry are set before InternalWake, so the component's callbacks can
    // already reach its object and siblings. On an inactive object the wake waits for WakeTree.
    raw->object_ = this;
    components_.push_back(std::move(c));
    HierarchyChanged();
    if (activeInHierarchy()) {
        Engine::Get().TrackUpdates(raw);
        raw->InternalWake();
    }
    return raw;
}

Component* Object::AddComponent(std::string_view className) {
    Component* c = ComponentFactory::Create(className, this);
    if (!c) log::Error("object '{}': no component class named '{}'", name_, className);
    return c;
}

// ---------------------------------------------------------------- free functions

void Destroy(Object* object) {
    // A repeated call before the removal is ignored, so the engine is notified once per object.
    if (!object || object->destroyPending()) return;
    object->destroyPending_ = true;
    Engine::Get().NotifyDestroyed(object);
}

void Destroy(Component* component) {
    if (!component) return;
    component->InternalMarkDestroyed();
}

Object* Instantiate(Object* original, Object* parent, bool worldPositionStays) {
    if (!original) {
        log::Error("Instantiate: the original is missing");
        return nullptr;
    }
    detail::CloneContext ctx;
    std::vector<std::pair<const Component*, Object*>> comps;
    std::unique_ptr<Object> copy = Object::CloneTree(original, ctx, comps);

    // The previous context is kept and put back, so that an Instantiate started while a cloner
    // runs does not lose the outer one.
    detail::CloneContext* previous = detail::CloneContext::Current();
    detail::CloneContext::Current() = &ctx;
    std::vector<std::pair<Object*, std::unique_ptr<Component>>> made;
    for (auto& [src, dst] : comps) {
        if (!src->cloner_) {
            log::Error("Instantiate: component of '{}' cannot be copied", src->name());
            continue;
        }
        std::unique_ptr<Component> c = src->cloner_(*src);
        c->cloner_ = src->cloner_;
        c->wantsUpdate_ = src->wantsUpdate_;
        c->wantsFixedUpdate_ = src->wantsFixedUpdate_;
        // Records original and copy for Fixup, which therefore has to wait until the loop has made
        // the last component.
        ctx.components[src] = c.get();
        made.emplace_back(dst, std::move(c));
    }
    detail::CloneContext::Current() = previous;
    ctx.Fixup();
    for (auto& [dst, c] : made) {
        c->object_ = dst;
        // Filled in the order of collection, so the components of a copy stand in the original's
        // order, less those that cannot be copied.
        dst->components_.push_back(std::move(c));
    }

    Object* raw = copy.get();
    Object* target = parent ? parent : original->parent();
    Vec3 worldPos = original->transform().position();
    if (target) {
        raw->AttachTo(target, std::move(copy));
    } else {
        raw->AttachAsRoot(parent ? parent->scene() : Engine::Get().scenes().targetScene(),
                          std::move(copy));
    }
    if (worldPositionStays) raw->transform().SetPosition(worldPos);
    // Comes last, so that callbacks find references already redirected and the copy in its place.
    // WakeTree does nothing if the copy is inactive there.
    WakeTree(raw);
    return raw;
}

std::unique_ptr<Object> Object::CloneTree(
    const Object* src, detail::CloneContext& ctx,
    std::vector<std::pair<const Component*, Object*>>& comps) {
    auto dst = std::unique_ptr<Object>(new Object(src->name()));
    // The copy has no scene yet, so this sets the flag without waking or putting anything to
    // sleep.
    dst->SetActive(src->activeSelf());
    dst->transform().SetLocalPosition(src->transform().localPosition());
    dst->transform().SetLocalRotation(src->transform().localRotation());
    dst->transform().SetLocalScale(src->transform().localScale());
    if (src->transform().isRect()) {
        dst->transform().MakeRect();
        const RectData& r = src->transform().rectData();
        dst->transform().SetAnchors(r.anchorMin, r.anchorMax);
        dst->transform().SetPivot(r.pivot);
        dst->transform().SetSizeDelta(r.sizeDelta);
        // Set a second time because SetPivot shifts the position to hold the corner in place.
        dst->transform().SetLocalPosition(src->transform().localPosition());
    }
    ctx.objects[src] = dst.get();
    for (auto& c : src->components()) comps.emplace_back(c.get(), dst.get());
    for (auto& child : src->children()) {
        auto cc = CloneTree(child.get(), ctx, comps);
        Object* raw = cc.get();
        raw->AttachTo(dst.get(), std::move(cc));
    }
    return dst;
}

void DontDestroyOnLoad(Object* object) {
    if (!object) return;
    // A child is owned by its parent and would have to leave it, so the request is refused with a
    // warning.
    if (object->parent()) {
        log::Warn("DontDestroyOnLoad: '{}' is not a root object", object->name());
        return;
    }
    Scene* target = Engine::Get().scenes().persistentScene();
    if (object->scene() == target) return;
    std::unique_ptr<Object> self = object->Detach();
    object->AttachAsRoot(target, std::move(self));
}

Object* Find(std::string_view nameOrPath) {
    for (Scene* s : Engine::Get().scenes().loadedScenes())
        if (Object* o = s->Find(nameOrPath)) return o;
    return nullptr;
}

std::vector<Object*> FindAll(std::string_view name) {
    std::vector<Object*> out;
    for (Scene* s : Engine::Get().scenes().loadedScenes())
        for (Object* root : s->roots())
            root->ForEach(
                [&](Object* o) {
                    // ForEach already skips subtrees that are switched off; this test also rules
                    // out objects whose scene is not live.
                    if (o->activeInHierarchy() && o->name() == name) out.push_back(o);
                },
                false);
    return out;
}

// ---------------------------------------------------------------- clone context

detail::CloneContext*& detail::CloneContext::Current() {
    static CloneContext* current = nullptr;
    return current;
}

void detail::CloneContext::Fixup() {
    for (RefBase* r : refs) {
        if (r->obj_) {
            auto it = objects.find(r->obj_);
            // A reference to something inside the copied tree now points to its copy; one to an
            // object outside is not in the map and keeps its target.
            if (it != objects.end()) r->SetObject(it->second);
        } else if (r->comp_) {
            auto it = components.find(r->comp_);
            if (it != components.end()) r->SetComponent(it->second);
        }
    }
    refs.clear();
}

void detail::RefBase::SetObject(Object* o) {
    obj_ = o;
    comp_ = nullptr;
    // The token has to come from the new target, as the old one follows the lifetime of the
    // original.
    alive_ = o->token();
}

void detail::RefBase::SetComponent(Component* c) {
    comp_ = c;
    obj_ = nullptr;
    alive_ = c->token();
}

}  // namespace engine
