/*
 * Builds scenes through registered functions and removes them again, turning load and unload calls
 * into requests that two engine phases carry out. LoadScene queues a request; ProcessEndOfFrame
 * moves the queue to the pending list, flags the scenes a single load replaces and destroys the
 * flagged ones; ProcessPendingLoads then runs the builders and wakes the new objects. Between
 * BeginUnload and the end of the frame a scene's objects still exist, but the manager's lookups by
 * name and for the active scene already skip it.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"

namespace engine {

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

Scene::~Scene() {
    roots_.clear();
}

std::vector<Object*> Scene::roots() const {
    std::vector<Object*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

// Depth first, a parent before its children, so the first match in hierarchy order wins. An
// inactive object hides its whole subtree, because the search returns before it looks at the
// children.
static Object* FindIn(Object* o, std::string_view name, bool includeInactive) {
    if (!includeInactive && !o->activeSelf()) return nullptr;
    if (o->name() == name) return o;
    for (auto& c : o->children())
        if (Object* f = FindIn(c.get(), name, includeInactive)) return f;
    return nullptr;
}

Object* Scene::Find(std::string_view nameOrPath, bool includeInactive) const {
    // A scene is not live while its builder runs or after it is destroyed, so a builder that looks
    // up its own objects must pass includeInactive.
    if (!live_ && !includeInactive) return nullptr;
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (auto& r : roots_)
            if (Object* f = FindIn(r.get(), nameOrPath, includeInactive)) return f;
        return nullptr;
    }
    // A path: its first name may stand anywhere, the rest are children in turn.
    std::string_view head = nameOrPath.substr(0, slash);
    // Only the first slash splits here: "A/B/C" gives the head "A" and leaves "B/C" for FindChild.
    std::string_view rest = nameOrPath.substr(slash + 1);
    std::vector<Object*> candidates;
    for (auto& r : roots_)
        r->ForEach(
            [&](Object* o) {
                if (o->name() == head) candidates.push_back(o);
            },
            includeInactive);
    // Several objects may bear the head's name. If the first "A" has no child "B", the path "A/B"
    // can still be found under the second.
    for (Object* c : candidates) {
        Object* f = c->FindChild(rest);
        if (f && (includeInactive || f->activeInHierarchy())) return f;
    }
    return nullptr;
}

// ---------------------------------------------------------------- manager

void SceneManager::Register(const std::string& name, Builder builder) {
    // Registering a name again replaces its builder in place, which keeps names unique; lookups
    // stop at the first match.
    for (auto& [n, b] : builders_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    builders_.emplace_back(name, std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return std::any_of(builders_.begin(), builders_.end(),
                       [&](auto& p) { return p.first == name; });
}

bool SceneManager::LoadScene(const std::string& name, LoadMode mode) {
    if (!IsRegistered(name)) {
        log::Error("no scene named '{}' is registered", name);
        return false;
    }
    // Scenes stay untouched until ProcessEndOfFrame. Two additive requests for one name are both
    // kept and give two scenes.
    requestedThisFrame_.push_back({name, mode});
    return true;
}

bool SceneManager::UnloadScene(const std::string& name) {
    for (auto& s : scenes_) {
        // Scenes already on their way out are passed over, so with two loaded scenes of one name a
        // second call removes the second.
        if (s->name_ == name && !s->unloading_) {
            BeginUnload(*s);
            return true;
        }
    }
    // A requested load of that name that has not happened yet is dropped instead.
    for (auto* list : {&pendingLoads_, &requestedThisFrame_}) {
        for (auto it = list->begin(); it != list->end(); ++it)
            if (it->name == name && it->mode == LoadMode::Additive) {
                // The erase invalidates the iterator, so the search must end here. A queued single
                // load does not match and stays queued.
                list->erase(it);
                return true;
            }
    }
    log::Warn("cannot remove scene '{}': it is not loaded", name);
    return false;
}

// The flag lets a scene through once, so onUnloading is not repeated when several single loads
// fall in one frame. It is set before the callback, which therefore already sees the scene as not
// loaded.
void SceneManager::BeginUnload(Scene& scene) {
    if (scene.unloading_) return;
    scene.unloading_ = true;
    hierarchy_.Changed();
    if (active_ == &scene) active_ = nullptr;
    if (onUnloading) onUnloading(scene);
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->isLoaded()) out.push_back(s.get());
    if (persistent_) out.push_back(persistent_.get());
    return out;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name_ == name && s->isLoaded()) return s.get();
    return nullptr;
}

Scene* SceneManager::activeScene() const {
    if (active_ && active_->isLoaded()) return active_;
    for (auto& s : scenes_)
        if (s->isLoaded()) return s.get();
    return nullptr;
}

Scene* SceneManager::persistentScene() {
    if (!persistent_) {
        // Kept outside scenes_, which is why a single load, walking that list, leaves it alone.
        // Handle 0 cannot clash, since nextHandle_ starts at 1.
        persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", 0);
        persistent_->live_ = true;
        persistent_->persistent_ = true;
    }
    return persistent_.get();
}

Scene* SceneManager::targetScene() {
    // The scene being built is not live yet, so activeScene() would miss it and the builder's
    // parentless objects would land in another scene.
    if (building_) return building_;
    if (Scene* a = activeScene()) return a;
    // Code that runs with no scene loaded (tests, tools) gets a plain scene of its own.
    auto s = std::make_unique<Scene>("Untitled", nextHandle_++);
    s->live_ = true;
    active_ = s.get();
    scenes_.push_back(std::move(s));
    return active_;
}

// Runs the destroy callbacks only; the objects are freed when the caller drops the scene, so each
// callback can still reach the others' objects.
void SceneManager::DestroyScene(Scene& scene) {
    // Callbacks first (OnDisable, OnDestroy), then the objects go.
    for (auto& root : scene.roots_) {
        root->ForEach([](Object* o) {
            for (auto& c : o->components()) c->InternalDestroy();
        });
    }
    scene.live_ = false;
    hierarchy_.Changed();
}

void SceneManager::ProcessEndOfFrame() {
    // Single loads remove every scene but the kept-across-loads one.
    for (auto& r : requestedThisFrame_) {
        if (r.mode == LoadMode::Single) {
            for (auto& s : scenes_) BeginUnload(*s);
            // Requests made before a single load are dropped: additive A, single B, additive C
            // leaves B and C pending.
            pendingLoads_.clear();
        }
        pendingLoads_.push_back(r);
    }
    requestedThisFrame_.clear();

    // Doomed scenes leave scenes_ before their callbacks run, so a callback that creates a scene
    // cannot disturb the walk over that list.
    std::vector<std::unique_ptr<Scene>> doomed;
    for (auto it = scenes_.begin(); it != scenes_.end();) {
        if ((*it)->unloading_) {
            doomed.push_back(std::move(*it));
            it = scenes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& s : doomed) DestroyScene(*s);
    doomed.clear();
}

void SceneManager::ProcessPendingLoads() {
    if (pendingLoads_.empty()) return;
    std::vector<Request> loads;
    // A builder or waking component may call UnloadScene, which erases from pendingLoads_; the
    // loop walks its own list instead.
    loads.swap(pendingLoads_);
    for (auto& r : loads) {
        auto it = std::find_if(builders_.begin(), builders_.end(),
                               [&](auto& p) { return p.first == r.name; });
        if (it == builders_.end()) continue;
        auto scene = std::make_unique<Scene>(r.name, nextHandle_++);
        Scene* raw = scene.get();
        scenes_.push_back(std::move(scene));
        building_ = raw;
        // A copy, because the builder may call Register and so replace or move the stored function
        // while it runs.
        Builder builder = it->second;
        builder(*raw);
        building_ = nullptr;
        // Set before the wake calls, so waking code finds the new scene as the active one.
        if (r.mode == LoadMode::Single || !active_) active_ = raw;
        raw->live_ = true;
        hierarchy_.Changed();
        // A root may move to the kept scene while it wakes (DontDestroyOnLoad in Awake): walk a
        // copy so that every root of the load wakes.
        for (Object* root : raw->roots()) {
            if (!root->activeInHierarchy()) continue;
            root->ForEach(
                [&](Object* o) {
                    if (!o->activeInHierarchy()) return;
                    // Goes by index and reads the size anew each time: a waking component may add
                    // others to its object, and those are then reached too.
                    for (size_t k = 0; k < o->components().size(); ++k) {
                        Component* c = o->components()[k].get();
                        Engine::Get().TrackUpdates(c);
                        c->InternalWake();
                    }
                },
                false);
        }
    }
}

void SceneManager::Clear() {
    // Flags all scenes before the first callback runs, so none of them counts as loaded during the
    // teardown. This bypasses BeginUnload, so onUnloading is not called.
    for (auto& s : scenes_) s->unloading_ = true;
    for (auto& s : scenes_) DestroyScene(*s);
    scenes_.clear();
    if (persistent_) {
        persistent_->unloading_ = true;
        DestroyScene(*persistent_);
    }
    persistent_.reset();
    requestedThisFrame_.clear();
    pendingLoads_.clear();
    active_ = nullptr;
    building_ = nullptr;
    hierarchy_.Changed();
}

}  // namespace engine
