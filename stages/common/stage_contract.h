#pragma once

#include <string_view>

#include "shell/base/scene_names.h"
#include "shell/mechanics/verdict_mark.h"
#include "shell/play/pass_report.h"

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
using shell::kFailClip;
using shell::kPassClip;

// The tick or the cross pops (shared with the word boards).
using shell::VerdictMark;

// The usual verdicts: the mark pops and `method` of `stage` runs after `delay`.
void AnnouncePass(engine::Component& stage, engine::Object* tick, float delay = kPassDelay,
                  const char* method = kPassMethod);
void AnnounceWrong(engine::Component& stage, engine::Object* cross, float delay = kWrongDelay,
                   const char* method = kWrongMethod);

// The pass step: hides the play dialogs and opens the pass dialog (shared with the word boards).
using shell::PassReport;
// The counting step of a wrong try: one more wrong try of the challenge run, in that mode only.
void WrongTryCount(const engine::Component& stage);
// Reloads the current stage (the scene of `path` + UserData.levelIndex) and shows the display.
// The stage sets its static holders back first: they outlive the reload.
void StageRestart(const engine::Component& stage, std::string_view path = shell::kStageScenePath);

// Whether the component's scene is loaded and not being removed.
using shell::IsStageLive;

}  // namespace stages
