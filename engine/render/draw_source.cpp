/*
 * Gathers the visible draw sources, sorts them and lets each append to one list, whose order is
 * thus the drawing order.
 */
#include "engine/render/draw_source.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/camera.h"

namespace engine {

std::vector<const DrawSource*> DrawSourcesInOrder() {
    std::vector<const DrawSource*> out;
    for (const auto& [component, source] : Engine::Get().scenes().hierarchy().All<DrawSource>())
        if (component->enabled() && component->gameObject()->activeInHierarchy())
            out.push_back(source);
    SortForDrawing(out);
    return out;
}

DrawList BuildDrawList() {
    static const Camera fallback;
    const Camera* main = Camera::main();
    const Camera& camera = main ? *main : fallback;
    DrawList list;
    std::vector<const DrawSource*> sources = DrawSourcesInOrder();
    // A first guess of one item per source; a source may append none or several.
    list.items.reserve(sources.size());
    for (const DrawSource* s : sources) s->AppendDrawItems(list, camera);
    return list;
}

}  // namespace engine
