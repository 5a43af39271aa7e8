/*
 * Shows a verdict mark by placing it enlarged at the origin and easing it back to its own place.
 */
#include "shell/mechanics/verdict_mark.h"

#include "core/audio_manager.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/tween.h"

namespace shell {

namespace {
constexpr float kPopScale = 3;
constexpr float kPopSeconds = 0.2f;
}  // namespace

void VerdictMark(engine::Object* mark, std::string_view clip) {
    if (!mark) {
        engine::log::Warn("VerdictMark: no mark to show for \"{}\"", clip);
        return;
    }
    // Read before SetPosition overwrites it, since the closing Move needs it.
    engine::Vec3 home = mark->transform().position();
    core::AudioManager::PlaySound(clip, false, true);
    mark->transform().SetPosition({0, 0, 0});
    // A tween of 0 seconds gives the starting size; the timed one below brings it from 3 to 1.
    engine::tween::Scale(mark, kPopScale, 0);
    mark->SetActive(true);
    engine::tween::Scale(mark, 1, kPopSeconds);
    engine::tween::Move(mark, {home.x, home.y, 0}, kPopSeconds);
}

}  // namespace shell
