#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hierarchy_index.h"

namespace engine {

class Object;
Object* Instantiate(Object*, Object*, bool);
void DontDestroyOnLoad(Object*);

// A loaded scene: its root objects. A scene whose removal was requested is out of finds and
// callbacks at once and is destroyed at the end of the frame.
class Scene {
public:
    Scene(std::string name, int handle);
    ~Scene();

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    // Built, awake and not being removed.
    bool isLoaded() const { return live_ && !unloading_; }
    bool unloading() const { return unloading_; }
    bool persistent() const { return persistent_; }

    int rootCount() const { return static_cast<int>(roots_.size()); }
    Object* GetRoot(int i) const { return roots_[i].get(); }
    std::vector<Object*> roots() const;
    // The first object of that name or path in this scene (active ones unless includeInactive).
    Object* Find(std::string_view nameOrPath, bool includeInactive = false) const;

private:
    friend class Object;
    friend class SceneManager;
    friend Object* Instantiate(Object*, Object*, bool);
    friend void DontDestroyOnLoad(Object*);
    friend class Engine;
    std::string name_;
    int handle_;
    bool live_ = false;
    bool unloading_ = false;
    bool persistent_ = false;
    std::vector<std::unique_ptr<Object>> roots_;
};

enum class LoadMode { Single, Additive };

// Scenes are built by functions registered by name. Loads and removals are requests: removals
// take effect for finds and callbacks at once, the rest at the end of the frame, and a loaded
// scene wakes at the start of the next frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // False (logged) when nobody registered the name.
    bool LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    // False when no loaded scene has that name.
    bool UnloadScene(const std::string& name);

    // Loaded (live, not unloading) scenes in load order, the kept-across-loads scene last.
    std::vector<Scene*> loadedScenes() const;
    Scene* GetSceneByName(std::string_view name) const;
    Scene* activeScene() const;
    // Where objects created without a parent go.
    Scene* targetScene();
    Scene* persistentScene();
    bool hasPendingLoads() const { return !pendingLoads_.empty(); }
    // Components by kind across the loaded scenes; everything that changes the hierarchy
    // reports it here.
    HierarchyIndex& hierarchy() { return hierarchy_; }

    // Engine phases.
    void ProcessEndOfFrame();
    void ProcessPendingLoads();
    void Clear();

    // Called for each scene as its removal begins (physics, schedulers drop what it holds).
    std::function<void(Scene&)> onUnloading;

private:
    void BeginUnload(Scene& scene);
    void DestroyScene(Scene& scene);
    struct Request {
        std::string name;
        LoadMode mode;
    };
    std::vector<std::pair<std::string, Builder>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Request> requestedThisFrame_;
    std::vector<Request> pendingLoads_;
    Scene* building_ = nullptr;
    Scene* active_ = nullptr;
    int nextHandle_ = 1;
    HierarchyIndex hierarchy_{*this};
};

}  // namespace engine
