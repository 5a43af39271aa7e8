/*
 * Builds the parts of a scene in code: each helper creates an object, places it under its parent,
 * adds the component and fills it in. UI parts go through MakeUI and are measured in canvas units,
 * which the canvas object's scale turns into world units; sprites and world texts are created
 * without that step. Pictures are looked up by path in the engine's resources. Colliders take
 * their size from what the object shows at that moment, so the picture has to be set first.
 */
#include "shell/base/scene_kit.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kit {

namespace {

// One hundred canvas units make one world unit; AddCamera's size relies on the same ratio.
constexpr float kCanvasScale = 0.01f;
constexpr float kCameraZ = -10;
constexpr float kTextMargin = 60;  // the usable width leaves this much at each side

engine::Object* MakeUI(engine::Object* parent, const std::string& name, engine::Vec2 pos,
                       engine::Vec2 size) {
    engine::Object* o = engine::Object::CreateUI(name, parent, size);
    // Local to the parent, so moving a group moves what it holds.
    o->transform().SetLocalPosition(pos);
    return o;
}

// The size of an object's picture in its own units, if it shows one.
bool SpriteSize(engine::Object* object, engine::Vec2& out) {
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    // On false, `out` is left as it was, and the collider helpers fall back to the object's rect.
    if (!renderer || !renderer->sprite()) return false;
    const engine::Sprite& s = *renderer->sprite();
    // A picture 200 pixels wide at 100 pixels per unit is 2 units wide.
    out = {s.width / s.pixelsPerUnit, s.height / s.pixelsPerUnit};
    return true;
}

}  // namespace

engine::Camera* AddCamera(const std::string& name) {
    engine::Object* o = engine::Object::Create(name);
    o->transform().SetPosition({0, 0, kCameraZ});
    auto* camera = o->AddComponent<engine::Camera>();
    // Half the canvas height in world units: a height of 1000 is 10 units after kCanvasScale, and
    // half of that is 5. Change the two together, or the canvas no longer matches the camera's
    // view.
    camera->orthographicSize = kScreenHeight / 200;
    return camera;
}

engine::Object* AddCanvas(const std::string& name, int sortingOrder) {
    engine::Object* o = engine::Object::CreateUI(name, nullptr, kFullScreen);
    o->transform().SetLocalScale({kCanvasScale, kCanvasScale, kCanvasScale});
    o->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return o;
}

// Null for a null object as well as for one without a Canvas.
engine::Canvas* CanvasOf(engine::Object* canvasObject) {
    return canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
}

engine::Object* AddGroup(engine::Object* parent, const std::string& name, engine::Vec2 pos,
                         engine::Vec2 size) {
    return MakeUI(parent, name, pos, size);
}

engine::Image* AddImage(engine::Object* parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 pos, engine::Vec2 size) {
    auto* image = MakeUI(parent, name, pos, size)->AddComponent<engine::Image>();
    image->SetSprite(LoadSprite(sprite));
    return image;
}

engine::Image* AddImage(engine::Object* parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 pos) {
    // Without a size given, one pixel of the picture becomes one canvas unit.
    return AddImage(parent, name, sprite, pos, SpriteSize(sprite));
}

engine::Image* AddDecoration(engine::Object* parent, const std::string& name,
                             const std::string& sprite, engine::Vec2 pos, engine::Vec2 size) {
    // Both sides must be above 0 for the given size to count; otherwise the picture's own size is
    // used.
    engine::Image* image = size.x > 0 && size.y > 0 ? AddImage(parent, name, sprite, pos, size)
                                                    : AddImage(parent, name, sprite, pos);
    // A decoration lying over a button would otherwise catch its taps.
    image->raycastTarget = false;
    return image;
}

// In pixels, unlike the helper of the same name that takes an object and divides by pixelsPerUnit.
// A picture that does not load counts as 100 by 100, so an image sized from it still takes up
// room.
engine::Vec2 SpriteSize(const std::string& sprite) {
    engine::SpriteRef s = LoadSprite(sprite);
    if (!s) return {100, 100};
    return {static_cast<float>(s->width), static_cast<float>(s->height)};
}

engine::Image* AddBlock(engine::Object* parent, const std::string& name, engine::Color color,
                        engine::Vec2 pos, engine::Vec2 size, bool blocksTaps) {
    // The image gets a colour but no sprite. With blocksTaps set, it keeps taps from what lies
    // under it.
    auto* image = MakeUI(parent, name, pos, size)->AddComponent<engine::Image>();
    image->SetColor(color);
    image->raycastTarget = blocksTaps;
    return image;
}

engine::Text* AddText(engine::Object* parent, const std::string& name, const std::string& text,
                      engine::Vec2 pos, float fontSize, engine::Color color, engine::Vec2 box) {
    // Without a usable box, the text gets the screen width less both margins and 1.5 font sizes of
    // height a line: "a\nb" at size 40 gives 40 * 1.5 * 2 = 120. Only newlines are counted, so
    // text that needs to wrap should come with its own box.
    if (box.x <= 0 || box.y <= 0) {
        int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        box = {kScreenWidth - 2 * kTextMargin, fontSize * 1.5f * static_cast<float>(lines)};
    }
    auto* label = MakeUI(parent, name, pos, box)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->SetColor(color);
    return label;
}

engine::Button* AddButton(engine::Object* parent, const std::string& name, const std::string& label,
                          engine::Vec2 pos, engine::Vec2 size, const std::string& sprite) {
    engine::Image* face = AddImage(parent, name, sprite, pos, size);
    engine::Object* o = face->gameObject();
    // Text shrinks with low buttons: a height of 60 allows at most 27.
    float textSize = std::min(kButtonTextSize, size.y * 0.45f);
    // LabelOf finds the label by the child name "Text", so the two must agree. The label's box is
    // as large as the face and sits at its origin.
    AddText(o, "Text", label, {}, textSize, color::kInk, size);
    // The button goes on the same object as its face, so the returned component's object also
    // carries the image.
    return o->AddComponent<engine::Button>();
}

// Null when the button is null, has no child of that name, or the child carries no Text.
engine::Text* LabelOf(const engine::Button* button) {
    if (!button) return nullptr;
    engine::Object* text = button->gameObject()->FindChild("Text");
    return text ? text->GetComponent<engine::Text>() : nullptr;
}

engine::SpriteRenderer* AddSprite(engine::Object* parent, const std::string& name,
                                  const std::string& sprite, engine::Vec3 position,
                                  int sortingOrder) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().SetLocalPosition(position);
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    // The sprite is set before the renderer is returned, so a collider added to the object
    // afterwards can take its size.
    renderer->SetSprite(LoadSprite(sprite));
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

engine::TextMesh* AddWorldText(engine::Object* parent, const std::string& name,
                               const std::string& text, engine::Vec3 position, float fontSize,
                               int sortingOrder) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform().SetLocalPosition(position);
    auto* mesh = o->AddComponent<engine::TextMesh>();
    mesh->text = text;
    mesh->fontSize = fontSize;
    // Starts in the ink colour; a caller that wants another sets it on the returned mesh.
    mesh->SetColor(color::kInk);
    mesh->SetSortingOrder(sortingOrder);
    return mesh;
}

engine::BoxCollider2D* AddBoxCollider(engine::Object* object, bool isTrigger) {
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = isTrigger;
    engine::Vec2 size;
    // The picture's size comes first, then the UI rect. An object with neither keeps the
    // collider's default size. The size is read once, here.
    if (SpriteSize(object, size)) {
        box->size = size;
    } else if (object->transform().isRect()) {
        box->FitToRect();
    }
    return box;
}

engine::CircleCollider2D* AddCircleCollider(engine::Object* object, bool isTrigger) {
    auto* circle = object->AddComponent<engine::CircleCollider2D>();
    circle->isTrigger = isTrigger;
    engine::Vec2 size;
    if (SpriteSize(object, size)) {
        // Half the longer side, so the circle reaches both ends of it: a picture of 3 by 2 units
        // gets radius 1.5, which extends past its shorter sides.
        circle->radius = std::max(size.x, size.y) / 2;
    } else if (object->transform().isRect()) {
        const engine::Rect r = object->transform().rect();
        circle->radius = std::max(r.width, r.height) / 2;
        // A rect need not be centred on its object's origin, so the circle is moved to the rect's
        // middle.
        circle->offset = r.center();
    }
    return circle;
}

engine::SpriteRef LoadSprite(const std::string& path) {
    return engine::Engine::Get().resources().LoadSprite(path);
}

engine::SpriteRef Placeholder(const std::string& path, engine::Color color,
                              const std::string& label, engine::Vec2 size,
                              const std::string& shape) {
    engine::Resources& resources = engine::Engine::Get().resources();
    // Registered before the load, which looks the sprite up under the same path. The casts drop
    // fractions of a pixel: 99.9 becomes 99.
    resources.RegisterSprite(path, color, label, static_cast<int>(size.x), static_cast<int>(size.y),
                             shape);
    return resources.LoadSprite(path);
}

}  // namespace kit
