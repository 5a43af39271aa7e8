/*
 * Plays the opening as one timed coroutine, started on enable: the frames appear at 1 s,
 * cross-fade with the first cloud from 1.8 s, and the second cloud fades in from 2.3 s to 2.5 s.
 */
#include "drawline/screens/home_panel_effect_draw.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "shell/widgets/tween_sprite.h"

namespace drawline {

namespace {
// White with zero alpha, so a later fade to 1 shows the sprite in its own colours.
constexpr engine::Color kClear{1, 1, 1, 0};

void Fade(engine::Image* image, float alpha, float seconds) {
    if (image) engine::tween::Fade(image, alpha, seconds);
}
}  // namespace

void HomePanelEffectDraw::OnEnable() {
    StartCoroutine(Intro());
}

void HomePanelEffectDraw::OnDisable() {
    HideImages();
}

void HomePanelEffectDraw::HideImages() {
    for (engine::Image* image : {imageCloud.get(), imageCloud2.get(), imageFrames.get()})
        if (image) image->SetColor(kClear);
}

engine::Routine HomePanelEffectDraw::Intro() {
    // Clears what the scene or an earlier run left visible before the first wait.
    HideImages();
    co_await engine::WaitForSeconds(1);
    if (engine::Image* frames = imageFrames.get()) {
        frames->SetColor(engine::Color::White());
        if (auto* animation = frames->gameObject()->GetComponent<shell::TweenSprite>())
            animation->Play();
    }
    co_await engine::WaitForSeconds(0.8);
    Fade(imageFrames.get(), 0, 0.5f);
    Fade(imageCloud.get(), 1, 0.5f);
    co_await engine::WaitForSeconds(0.5);
    Fade(imageCloud2.get(), 1, 0.2f);
}

}  // namespace drawline
