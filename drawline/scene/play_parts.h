#pragma once

#include <string>

#include "engine/math.h"
#include "shell/base/scene_kit.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

// Pieces of the play screens' layout (play_layout.cpp builds them in order).
namespace drawline::layout {

// The guide "GuidePanel", the play screen "DrawLineGamePanel", and the two end screens
// "DrawLineLevelEndPanel" and "DrawLineEndlessEndPanel".
void BuildGuidePanel(engine::Object* uiRoot);
void BuildGamePanel(engine::Object* uiRoot);
void BuildLevelEndPanel(engine::Object* uiRoot);
void BuildEndlessEndPanel(engine::Object* uiRoot);

// A screen below the UI root with its advert hook, inactive until the root or the flow shows
// it.
engine::Object* AddScreen(engine::Object* uiRoot, const std::string& name);
// A text that lets presses through.
engine::Text* AddLabel(engine::Object* parent, const std::string& name, const std::string& text,
                       engine::Vec2 pos, float fontSize, engine::Color color = kit::color::kInk,
                       engine::Vec2 box = {});
// An empty star place; the earned star goes on it.
engine::Object* AddStarSlot(engine::Object* parent, const std::string& name, engine::Vec2 pos,
                            float size);

// Sparkles twinkling on an ellipse of `radii` about `pos`, for a result worth celebrating.
engine::Object* AddSparkles(engine::Object* parent, const std::string& name, engine::Vec2 pos,
                            engine::Vec2 radii);

inline constexpr const char* kStarSprite = "DrawLine/Play/star";

}  // namespace drawline::layout
