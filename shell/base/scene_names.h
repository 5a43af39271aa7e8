#pragma once

#include <string>
#include <string_view>

namespace shell {

// The scenes the game loads by name.
inline constexpr const char* kLaunchScene = "Launch";  // the first scene
inline constexpr const char* kMenuScene = "GameStart";
inline constexpr const char* kPlayScene = "GamePlay";
inline constexpr const char* kGuessScene = "GameGuess";
inline constexpr const char* kIdionScene = "GameIdion";
inline constexpr const char* kDrawLineScene = "DrawLineGame";

// A puzzle stage's scene: the prefix followed by the decimal stage number, e.g.
// "Scenes/GameStage/7". Screens that add or remove stages keep the prefix in a `path` field.
inline constexpr std::string_view kStageScenePath = "Scenes/GameStage/";
inline constexpr int kStageCount = 147;

std::string StageScene(int stage, std::string_view path = kStageScenePath);

}  // namespace shell
