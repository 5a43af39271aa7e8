/*
 * Walks the loaded scenes depth-first into one flat component list, cached by version, from which
 * the header's templates filter their per-type lists.
 */
#include "engine/hierarchy_index.h"

#include "engine/object.h"
#include "engine/scene.h"

namespace engine {

namespace {
void CollectComponents(const Object& o, std::vector<Component*>& out) {
    for (const auto& c : o.components()) out.push_back(c.get());
    for (const auto& child : o.children()) CollectComponents(*child, out);
}
}  // namespace

HierarchyIndex::HierarchyIndex(const SceneManager& scenes) : scenes_(scenes) {}
HierarchyIndex::~HierarchyIndex() = default;

const Object* HierarchyIndex::ObjectOf(const Component* c) {
    return c->gameObject();
}

// The counter is shared by all indexes, as SlotOf keeps one static slot per type.
size_t HierarchyIndex::NextSlot() {
    static size_t next = 0;
    return next++;
}

const std::vector<Component*>& HierarchyIndex::Components() {
    // version_ starts at 1 and componentsVersion_ at 0, so the first call builds the list.
    if (componentsVersion_ != version_) {
        components_.clear();
        for (Scene* s : scenes_.loadedScenes())
            for (int i = 0; i < s->rootCount(); ++i) CollectComponents(*s->GetRoot(i), components_);
        componentsVersion_ = version_;
    }
    return components_;
}

}  // namespace engine
