/*
 * Finds objects in the loaded scenes and describes them in screenshot coordinates. The searches
 * and the dump start from ActiveObjects, which walks the scenes afresh on each call, so nothing is
 * cached here. A search may give several objects, which Topmost then ranks by hit testing and draw
 * order. Positions rest on ScreenRect: ScreenPoint takes its centre, and Reach turns that point
 * back into the engine's frame to test a tap there.
 */
#include "app/driver/object_query.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"

namespace driver {

using engine::Object;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr std::string_view kTextPrefix = "text:";

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The <= keeps an empty last part: "A/" gives "A" and "", and an empty path gives one empty
    // part. An empty query therefore matches only objects with an empty name, not everything.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Whether the object's own name and its ancestors' names end with the path's parts.
bool MatchesPath(const Object& o, const std::vector<std::string_view>& parts) {
    const Object* at = &o;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        // Compares from the last part upwards, so a path may start at any level: "A/B" also
        // matches Root/A/B. Running out of ancestors before parts is a mismatch.
        if (!at || at->name() != *it) return false;
        at = at->parent();
    }
    return true;
}

Rect WorldRectOnScreen(engine::Rect world) {
    // Flipping y swaps which corner is the upper one, so the rectangle is rebuilt from both
    // converted points instead of keeping the world's origin corner.
    Vec2 corners[2] = {WorldToShot(engine::Vec3(world.x, world.y)),
                       WorldToShot(engine::Vec3(world.x + world.width, world.y + world.height))};
    return engine::BoundsOf(corners, 2);
}

// How surely a tap at the object's centre reaches it: 2 when the hit lands on it or inside it,
// 1 when on an ancestor (the tap still reaches the object's surroundings), 0 otherwise.
int Reach(const Object& o) {
    // ScreenPoint answers in the screenshot's frame, while the raycasts below count y from the
    // bottom.
    Vec2 p = ToEngine(ScreenPoint(o));
    engine::Engine& eng = engine::Engine::Get();
    const Object* hit = nullptr;
    // The UI is asked first and colliders only when no graphic is hit, so a graphic lying over a
    // collider hides it from the test.
    if (engine::Graphic* g = eng.ui().RaycastTop(p)) {
        hit = g->gameObject();
    } else if (engine::Collider2D* c =
                   eng.physics().TopmostAt(engine::Camera::ScreenToWorld(engine::Vec3(p)).xy())) {
        hit = c->gameObject();
    }
    if (!hit) return 0;
    if (hit == &o || hit->IsDescendantOf(&o)) return 2;
    if (o.IsDescendantOf(hit)) return 1;
    return 0;
}

}  // namespace

std::vector<Object*> ActiveObjects() {
    std::vector<Object*> out;
    for (engine::Scene* scene : engine::Engine::Get().scenes().loadedScenes())
        for (Object* root : scene->roots())
            root->ForEach([&out](Object* o) { out.push_back(o); }, false);
    return out;
}

std::vector<Object*> FindAllMatching(std::string_view query) {
    std::vector<Object*> out;
    // The prefix decides before names are tried, so an object whose name begins with "text:"
    // cannot be found by it. The text must match whole and case for case.
    if (query.substr(0, kTextPrefix.size()) == kTextPrefix) {
        std::string_view want = query.substr(kTextPrefix.size());
        for (Object* o : ActiveObjects()) {
            const auto* text = o->GetComponent<engine::Text>();
            const auto* mesh = o->GetComponent<engine::TextMesh>();
            if ((text && text->enabled() && text->text == want) ||
                (mesh && mesh->enabled() && mesh->text == want))
                out.push_back(o);
        }
        return out;
    }
    std::vector<std::string_view> parts = SplitPath(query);
    for (Object* o : ActiveObjects())
        if (MatchesPath(*o, parts)) out.push_back(o);
    return out;
}

Object* Topmost(const std::vector<Object*>& candidates) {
    if (candidates.empty()) return nullptr;
    // A lone match is returned without hit tests or a draw list, even if no tap would reach it.
    if (candidates.size() == 1) return candidates.front();
    // Where each object's last drawn item stands in the frame.
    engine::DrawList list = engine::BuildDrawList();
    auto drawIndex = [&list](const Object* o) {
        int best = -1;
        for (size_t i = 0; i < list.items.size(); ++i) {
            const Object* owner = list.items[i].object;
            // Items drawn by descendants count for the object, so a parent that draws nothing
            // itself still ranks by its children. The loop runs to the end because the last item
            // is the topmost; -1 means nothing was drawn.
            if (owner && (owner == o || owner->IsDescendantOf(o))) best = static_cast<int>(i);
        }
        return best;
    };
    Object* best = nullptr;
    // Both start below the lowest real values, 0 for reach and -1 for draw, so the first candidate
    // is always taken.
    int bestReach = -1, bestDraw = -2;
    for (Object* o : candidates) {
        // Reach outranks draw order: reach 2 with draw index 3 beats reach 1 with index 9.
        int reach = Reach(*o), draw = drawIndex(o);
        // Later candidates win ties: they come later in hierarchy order.
        if (reach > bestReach || (reach == bestReach && draw >= bestDraw)) {
            best = o;
            bestReach = reach;
            bestDraw = draw;
        }
    }
    return best;
}

std::optional<engine::Rect> ScreenRect(const Object& o) {
    const engine::Transform& t = o.transform();
    if (t.isRect()) {
        engine::Vec3 world[4];
        t.GetWorldCorners(world);
        // Corners under a canvas are projected by that canvas with the UI camera; a rect without
        // one is projected by the main camera.
        const engine::Canvas* canvas = o.GetComponentInParent<engine::Canvas>(true);
        Vec2 screen[4];
        for (int i = 0; i < 4; ++i)
            screen[i] = ToShot(canvas ? canvas->WorldToScreen(world[i], engine::UICamera())
                                      : engine::Camera::WorldToScreen(world[i]).xy());
        return engine::BoundsOf(screen, 4);
    }
    // A renderer with no sprite set falls through to the collider.
    if (const auto* sprite = o.GetComponent<engine::SpriteRenderer>(); sprite && sprite->sprite())
        return WorldRectOnScreen(sprite->bounds());
    if (const auto* collider = o.GetComponent<engine::Collider2D>())
        return WorldRectOnScreen(collider->bounds());
    return std::nullopt;
}

Vec2 ScreenPoint(const Object& o) {
    if (std::optional<engine::Rect> r = ScreenRect(o)) return r->center();
    return WorldToShot(o.transform().position());
}

std::optional<std::string> TextOf(const Object& o) {
    // An input field's own text wins over a Text or TextMesh on the same object. Unlike the
    // "text:" query, this does not ask whether the component is enabled.
    if (const auto* field = o.GetComponent<engine::InputField>()) return field->text();
    if (const auto* text = o.GetComponent<engine::Text>()) return text->text;
    if (const auto* mesh = o.GetComponent<engine::TextMesh>()) return mesh->text;
    return std::nullopt;
}

std::string PathOf(const Object& o) {
    std::string path = o.name();
    for (const Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

std::vector<std::string> ComponentNames(const Object& o) {
    std::vector<std::string> names;
    for (const auto& c : o.components()) {
        const engine::Component& comp = *c;
        // typeid is given the component itself through a reference; given the pointer, it would
        // name the pointer's type.
        const char* mangled = typeid(comp).name();
        int status = 0;
        // The demangler allocates its result with malloc, so it has to be released with free, not
        // delete.
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
        // When demangling fails, the mangled name is used.
        std::string name = status == 0 && demangled ? demangled.get() : mangled;
        // Cuts after the last "::": in "engine::Text" it stands at 6, so the name starts at 8 and
        // reads "Text".
        if (size_t colon = name.rfind("::"); colon != std::string::npos)
            name = name.substr(colon + 2);
        names.push_back(std::move(name));
    }
    return names;
}

nlohmann::json DumpObjects() {
    nlohmann::json objects = nlohmann::json::array();
    for (Object* o : ActiveObjects()) {
        nlohmann::json j;
        j["scene"] = o->scene() ? o->scene()->name() : "";
        j["path"] = PathOf(*o);
        j["name"] = o->name();
        engine::Vec3 p = o->transform().position();
        j["position"] = {p.x, p.y, p.z};
        // The keys screenRect, text and sprite are left out when the object has none, so a reader
        // must test for them.
        if (std::optional<engine::Rect> r = ScreenRect(*o))
            j["screenRect"] = {
                {"x", r->x}, {"y", r->y}, {"width", r->width}, {"height", r->height}};
        if (std::optional<std::string> text = TextOf(*o)) j["text"] = *text;
        // With both an Image and a SpriteRenderer present, the renderer is read last and its
        // sprite replaces the image's, even when it is empty.
        engine::SpriteRef sprite;
        if (const auto* image = o->GetComponent<engine::Image>()) sprite = image->activeSprite();
        if (const auto* renderer = o->GetComponent<engine::SpriteRenderer>())
            sprite = renderer->sprite();
        if (sprite) j["sprite"] = sprite->path;
        j["components"] = ComponentNames(*o);
        objects.push_back(std::move(j));
    }
    nlohmann::json frame = {{"name", kFrameName},
                            {"origin", "top-left"},
                            {"width", engine::kScreenWidth},
                            {"height", engine::kScreenHeight},
                            {"about", kFrameDescription}};
    return {{"frame", std::move(frame)}, {"objects", std::move(objects)}};
}

}  // namespace driver
