#pragma once

#include <string>

#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {
class BoxCollider2D;
class Button;
class Camera;
class Canvas;
class CircleCollider2D;
class Image;
class Object;
class SpriteRenderer;
class Text;
class TextMesh;
}  // namespace engine

// The scene-building kit: the few calls every scene builder (menus, play screens, stages, word
// modes) lays out its portrait 720 × 1280 screen with. Objects made without a parent go into
// the scene being built.
//
// Coordinates
//   World objects: units, (0, 0) at the screen centre, 1 unit = 100 screen pixels; the screen
//   spans x -3.6 .. 3.6 and y -6.4 .. 6.4. AddCamera gives the standard view of it.
//   UI objects: canvas pixels from the centre of the parent, y up. A canvas spans
//   x -360 .. 360 and y -640 .. 640, so (0, 560) is near the top edge.
//
// Draw order, across all loaded scenes (higher on top):
//   kOrderBackground < stage sprites (kOrderStage and up) < kOrderStageUI < kOrderMarks < kOrderHud
//
// Sprites are loaded by resource path ("Stage4/ya"). Without a picture file the sprite is a
// placeholder, a coloured shape with a short Chinese label, described in data: assets/sprites.list
// and one list per scene under assets/sprites/ (Placeholder() does the same in code).
//
// A stage in a few lines:
//   kit::AddCamera();
//   engine::Object* bg = kit::AddSprite(nullptr, "bg", "Stage4/bg", {0, 0})->gameObject();
//   auto* bottle = kit::AddSprite(bg, "bottle", "Stage4/bottle", {1.2f, -2});
//   kit::AddBoxCollider(bottle->gameObject(), /*isTrigger=*/true);
//   engine::Object* ui = kit::AddCanvas("StageCanvas", kit::kOrderStageUI);
//   engine::Button* ok = kit::AddButton(ui, "ok", "确定", {0, -420});
//   ok->onClick.AddListener(stage, &Stage4::OnOk);
namespace kit {

inline constexpr float kScreenWidth = 720;
inline constexpr float kScreenHeight = 1280;
inline constexpr engine::Vec2 kFullScreen{kScreenWidth, kScreenHeight};

// Text sizes in canvas pixels that read well on a phone.
inline constexpr float kTitleSize = 64;
inline constexpr float kHeadingSize = 44;
inline constexpr float kBodySize = 34;
inline constexpr float kSmallSize = 28;
inline constexpr float kButtonTextSize = 40;

// The default button, comfortably bigger than a thumb; kSmallButtonSize is the least for
// icons in a bar.
inline constexpr engine::Vec2 kButtonSize{320, 110};
inline constexpr engine::Vec2 kSmallButtonSize{130, 100};

// Sorting orders of canvases and world sprites.
inline constexpr int kOrderBackground = -100;  // play-screen ground, below every stage
inline constexpr int kOrderStage = 0;          // a stage's pictures
inline constexpr int kOrderStageUI = 20;       // a stage's own buttons and texts
inline constexpr int kOrderMarks = 90;         // the tick and the cross of a verdict
inline constexpr int kOrderHud = 100;          // head-up display and dialogs, over everything

namespace color {
inline constexpr engine::Color kInk{0.20f, 0.16f, 0.12f};         // text on light ground
inline constexpr engine::Color kLight{1.0f, 1.0f, 1.0f};          // text on dark ground
inline constexpr engine::Color kPaper{1.0f, 0.96f, 0.88f};        // dialog ground
inline constexpr engine::Color kGround{0.98f, 0.91f, 0.76f};      // screen ground
inline constexpr engine::Color kBar{0.36f, 0.25f, 0.18f};  // head-up bar: nothing shows through
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};     // behind a dialog
inline constexpr engine::Color kAccent{0.95f, 0.65f, 0.35f};      // buttons
}  // namespace color

// ---- camera and canvas

// The standard orthographic camera: at the origin (z -10), half-height 6.4 units.
engine::Camera* AddCamera(const std::string& name = "Main Camera");
// A canvas covering the screen (720 × 1280, root scale 0.01, centred on the origin); returns
// its object, under which UI objects go.
engine::Object* AddCanvas(const std::string& name, int sortingOrder = 0);
engine::Canvas* CanvasOf(engine::Object* canvasObject);

// ---- UI (parent: a canvas or an object below one)

// An empty UI object grouping others: a screen, a bar, a dialog's content.
engine::Object* AddGroup(engine::Object* parent, const std::string& name, engine::Vec2 pos = {},
                         engine::Vec2 size = kFullScreen);
// A picture stretched over `size`; without a size, as large as its sprite (its picture's pixels,
// or the size its placeholder is listed with).
engine::Image* AddImage(engine::Object* parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 pos, engine::Vec2 size);
engine::Image* AddImage(engine::Object* parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 pos = {});
// A picture that only decorates: taps go through it to whatever lies beneath.
engine::Image* AddDecoration(engine::Object* parent, const std::string& name,
                             const std::string& sprite, engine::Vec2 pos = {},
                             engine::Vec2 size = {});
// The size of a sprite in canvas pixels (100 × 100 for a refused path).
engine::Vec2 SpriteSize(const std::string& sprite);
// A plain coloured rectangle. It takes presses, so a full-screen block behind a dialog keeps
// the player's taps from reaching what lies beneath; pass blocksTaps = false for decoration.
engine::Image* AddBlock(engine::Object* parent, const std::string& name, engine::Color color,
                        engine::Vec2 pos = {}, engine::Vec2 size = kFullScreen,
                        bool blocksTaps = true);
// A centred text in a box as wide as the screen's usable width (or `box`); "\n" breaks lines.
engine::Text* AddText(engine::Object* parent, const std::string& name, const std::string& text,
                      engine::Vec2 pos, float fontSize = kBodySize,
                      engine::Color color = color::kInk, engine::Vec2 box = {});
// A button with a picture and a centred label (its child "Text"). Bind its onClick.
engine::Button* AddButton(engine::Object* parent, const std::string& name, const std::string& label,
                          engine::Vec2 pos, engine::Vec2 size = kButtonSize,
                          const std::string& sprite = "UI/button");
// The label of a button made by AddButton.
engine::Text* LabelOf(const engine::Button* button);

// ---- world objects

// A sprite at a world position (local to `parent` when given), drawn at `sortingOrder`.
engine::SpriteRenderer* AddSprite(engine::Object* parent, const std::string& name,
                                  const std::string& sprite, engine::Vec3 position,
                                  int sortingOrder = kOrderStage);
// A text placed in the world, for labels on pictures.
engine::TextMesh* AddWorldText(engine::Object* parent, const std::string& name,
                               const std::string& text, engine::Vec3 position,
                               float fontSize = kBodySize, int sortingOrder = kOrderStage + 1);
// A box collider sized to the object's sprite (or layout rectangle; 1 × 1 without either).
engine::BoxCollider2D* AddBoxCollider(engine::Object* object, bool isTrigger = false);
// A circle collider filling the object's sprite (or layout rectangle; radius 0.5 without either).
engine::CircleCollider2D* AddCircleCollider(engine::Object* object, bool isTrigger = false);

// ---- sprites

// The sprite of a resource path (a placeholder where no picture exists); null for a refused path.
engine::SpriteRef LoadSprite(const std::string& path);
// Describes the placeholder of `path` (it wins over assets/sprites.list) and loads it. Shapes:
// "rounded", "circle", "rect". Size in pixels (100 = one world unit).
engine::SpriteRef Placeholder(const std::string& path, engine::Color color,
                              const std::string& label, engine::Vec2 size = {100, 100},
                              const std::string& shape = "rounded");

}  // namespace kit
