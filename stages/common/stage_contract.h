#pragma once

#include <string_view>

#include "shell/scene_names.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

// How a stage reports to the shell: a verdict mark, then a pass (PassReport) or a wrong try
// (WrongTryCount, then a reset of its own or StageRestart). Every step takes the calling
// component and does nothing (logged) once that component's scene is being removed, so a stage
// that is leaving never passes, counts or restarts late.
namespace stages {

// Default verdict delays (scaled seconds) and method names.
inline constexpr float kPassDelay = 1.0f;
inline constexpr float kWrongDelay = 0.8f;
inline constexpr const char* kPassMethod = "Succed";
inline constexpr const char* kWrongMethod = "Rong";
inline constexpr std::string_view kPassClip = "pass";
inline constexpr std::string_view kFailClip = "fail";

// The tick or the cross pops: plays the clip once, puts the mark at the world origin at scale
// 3, shows it, then brings it back to scale 1 and to its own x and y (z 0) over 0.2 s of scaled
// time. A second pop within 0.2 s starts from where the mark is, and settles there.
void VerdictMark(engine::Object* mark, std::string_view clip);

// The usual verdicts: the mark pops and `method` of `stage` runs after `delay`.
void AnnouncePass(engine::Component& stage, engine::Object* tick, float delay = kPassDelay,
                  const char* method = kPassMethod);
void AnnounceWrong(engine::Component& stage, engine::Object* cross, float delay = kWrongDelay,
                   const char* method = kWrongMethod);

// The pass step: hides the play dialogs and opens the pass dialog.
void PassReport(const engine::Component& stage);
// The counting step of a wrong try: one more wrong try of the challenge run, in that mode only.
void WrongTryCount(const engine::Component& stage);
// Reloads the current stage (the scene of `path` + UserData.levelIndex) and shows the display.
// The stage sets its static holders back first: they outlive the reload.
void StageRestart(const engine::Component& stage, std::string_view path = shell::kStageScenePath);

// Whether the component's scene is loaded and not being removed.
bool IsStageLive(const engine::Component& stage);

}  // namespace stages
