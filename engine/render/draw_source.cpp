#include "engine/render/draw_source.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

struct Entry {
    const DrawSource* source;
    bool overlay;
    int order;
};

// Depth-first in child order, skipping inactive subtrees.
void Collect(const Object& object, std::vector<Entry>& out) {
    if (!object.activeSelf()) return;
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (const auto* source = dynamic_cast<const DrawSource*>(c.get()))
            out.push_back({source, source->overlay(), source->drawOrder()});
    }
    for (const auto& child : object.children()) Collect(*child, out);
}

}  // namespace

std::vector<const DrawSource*> DrawSourcesInOrder() {
    std::vector<Entry> entries;
    for (Scene* scene : Engine::Get().scenes().loadedScenes())
        for (int i = 0; i < scene->rootCount(); ++i) Collect(*scene->GetRoot(i), entries);
    // Stable: equal keys keep scene load order and hierarchy order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        return a.order < b.order;
    });
    std::vector<const DrawSource*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.source);
    return out;
}

DrawList BuildDrawList() {
    static const Camera fallback;
    const Camera* main = Camera::main();
    const Camera& camera = main ? *main : fallback;
    DrawList list;
    std::vector<const DrawSource*> sources = DrawSourcesInOrder();
    list.items.reserve(sources.size());
    for (const DrawSource* s : sources) s->AppendDrawItems(list, camera);
    return list;
}

}  // namespace engine
