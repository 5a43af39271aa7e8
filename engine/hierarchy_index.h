#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Object;
class SceneManager;

// A component found by the index, and the same component as the kind asked for.
template <class T>
struct Indexed {
    Component* component;
    T* item;
};

// The components of one kind across the loaded scenes, in scene load order and then hierarchy
// order (depth-first, children in order), inactive objects and disabled components included.
// A list is worked out again only when asked for after the hierarchy changed (an object made,
// destroyed, moved or reordered, a component added or removed, a scene loaded or removed);
// activity and enabled flags change often and are read by the callers as they stand.
class HierarchyIndex {
public:
    explicit HierarchyIndex(const SceneManager& scenes);
    ~HierarchyIndex();
    HierarchyIndex(const HierarchyIndex&) = delete;
    HierarchyIndex& operator=(const HierarchyIndex&) = delete;

    void Changed() { ++version_; }
    // Grows at every change: a cache made at one version is good while it stands.
    uint64_t version() const { return version_; }

    template <class T>
    const std::vector<Indexed<T>>& All();
    // The first component of that kind on an object of the loaded scenes; nullptr when it has
    // none (or is not in a loaded scene).
    template <class T>
    T* On(const Object* object);

private:
    struct ListBase {
        virtual ~ListBase() = default;
        uint64_t version = 0;
    };
    template <class T>
    struct List : ListBase {
        std::vector<Indexed<T>> items;
        uint64_t byObjectVersion = 0;
        std::unordered_map<const Object*, T*> byObject;
    };
    template <class T>
    List<T>& ListOf();
    static const Object* ObjectOf(const Component* c);
    static size_t NextSlot();
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    // Every component of the loaded scenes, in order, as of the current version.
    const std::vector<Component*>& Components();

    const SceneManager& scenes_;
    uint64_t version_ = 1;
    uint64_t componentsVersion_ = 0;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<ListBase>> lists_;
};

template <class T>
HierarchyIndex::List<T>& HierarchyIndex::ListOf() {
    size_t slot = SlotOf<T>();
    if (slot >= lists_.size()) lists_.resize(slot + 1);
    if (!lists_[slot]) lists_[slot] = std::make_unique<List<T>>();
    auto& list = static_cast<List<T>&>(*lists_[slot]);
    if (list.version != version_) {
        list.items.clear();
        for (Component* c : Components())
            if (T* item = dynamic_cast<T*>(c)) list.items.push_back({c, item});
        list.version = version_;
    }
    return list;
}

template <class T>
const std::vector<Indexed<T>>& HierarchyIndex::All() {
    return ListOf<T>().items;
}

template <class T>
T* HierarchyIndex::On(const Object* object) {
    List<T>& list = ListOf<T>();
    if (list.byObjectVersion != version_) {
        list.byObject.clear();
        for (const Indexed<T>& i : list.items)
            list.byObject.try_emplace(ObjectOf(i.component), i.item);
        list.byObjectVersion = version_;
    }
    auto it = list.byObject.find(object);
    return it == list.byObject.end() ? nullptr : it->second;
}

}  // namespace engine
