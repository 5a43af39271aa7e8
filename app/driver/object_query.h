#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {
class Object;
}

// Reading the running game as a player sees it: which objects are on screen, where, and what
// they read. Points and rectangles are in the screenshot's frame (screen_frame.h). No SDL here:
// the script runner and the test harness both use it.
namespace driver {

// Every active object of the loaded scenes, depth-first in scene and hierarchy order.
std::vector<engine::Object*> ActiveObjects();

// Active objects matching a query: a name, a path "A/B" (the object named B under one named A;
// more levels alike), or "text:STRING" for objects whose Text or TextMesh reads STRING.
std::vector<engine::Object*> FindAllMatching(std::string_view query);

// Of several matches, the one a tap would reach: first those a tap at their centre lands on
// (or inside), then the one drawn on top, then the later in hierarchy order. nullptr for none.
engine::Object* Topmost(const std::vector<engine::Object*>& candidates);

// The point a player would touch: the centre of its UI rectangle, else of its sprite, else of
// its collider, else its position, through the main camera.
engine::Vec2 ScreenPoint(const engine::Object& object);
// Its extent on screen (x, y the top-left corner), when it has a UI rectangle, a sprite or a
// collider.
std::optional<engine::Rect> ScreenRect(const engine::Object& object);

// What the object reads: its Text, TextMesh or InputField; nullopt when it shows no text.
std::optional<std::string> TextOf(const engine::Object& object);
// "Scene/Root/Child/Name"-style path below the scene.
std::string PathOf(const engine::Object& object);
// Class names of its components, namespaces left out.
std::vector<std::string> ComponentNames(const engine::Object& object);

// {"frame": the frame its rectangles use, "objects": every active object with its scene,
// path, name, world position, screen rectangle, text, sprite and component class names}.
nlohmann::json DumpObjects();

}  // namespace driver
