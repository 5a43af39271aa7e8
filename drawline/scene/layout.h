#pragma once

namespace engine {
class Object;
}

// The line-drawing scene "DrawLineGame", laid out for the 720 × 1280 portrait screen. The
// scene builder makes the camera, the ground, the progress service, the scene's music, the
// drawing and the UI root `UIDraw`; each Build function below adds its screens under the UI
// root, inactive (the root shows the home screen when it wakes). Screens added later are drawn
// over earlier ones.
namespace drawline::layout {

// The scene's own music service (AudioManagerDraw).
void AddSceneAudio();
// The drawing: the outline's zones, the stick, the finished picture and the press area.
void AddDrawing();

// The home screen "HomePanel" with its intro and settings, and the mode screen "ModePanel".
void BuildMenuScreens(engine::Object* uiRoot);
// The level pages "LevelPanel": four subjects of twelve levels.
void BuildLevelPages(engine::Object* uiRoot);
// The play screen "DrawLineGamePanel", the guide "GuidePanel", the level end screen
// "DrawLineLevelEndPanel" and the endless end screen "DrawLineEndlessEndPanel".
void BuildPlayScreens(engine::Object* uiRoot);
// The share screen "SharePanel" and the message screen "MessagePanel", over everything.
void BuildOverlays(engine::Object* uiRoot);

}  // namespace drawline::layout
