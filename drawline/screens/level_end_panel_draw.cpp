/*
 * Presents a finished level and leads on from it. SetData fills in the picture, stars, medal and
 * extras from the star count and the current level, while Show and Hide start and stop the frame's
 * animation and its repeating idle. The current level lives in the shared user data, which
 * ButtonNext_Click advances before it starts the level.
 */
#include "drawline/screens/level_end_panel_draw.h"

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "drawline/game.h"
#include "drawline/subject_type.h"
#include "drawline/ui_draw.h"
#include "engine/object.h"
#include "engine/render/animator.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace drawline {

using core::AudioManager;

namespace {

constexpr float kEffectDelay = 1;
constexpr float kTipsDelay = 1;
constexpr float kTipsSeconds = 0.1f;

// A new level starts under a fresh bottom banner.
void RenewBanner() {
    core::SDK::CloseBannerAD();
    core::SDK::PreloadedBannerAD();
    core::SDK::ShowBannerAD("BOTTOM");
}

int CurrentLevel() {
    return Game::userData ? Game::userData->levId : 1;
}

}  // namespace

// InvokeRepeating finds the idle method by this name, so it has to be registered before the first
// Show.
LevelEndPanelDraw::LevelEndPanelDraw() {
    RegisterMethod(kPlayIdle, &LevelEndPanelDraw::FrameAni_PlayIdle);
}

void LevelEndPanelDraw::Show() {
    LevelEndScreen::Show();
    ResetPicture();
    if (frameAni) frameAni->Play("Drop");
    // Drops a repeat left from an earlier Show, so showing twice does not double the idles. The
    // first idle then comes 5 s after the drop starts.
    CancelInvoke(kPlayIdle);
    InvokeRepeating(kPlayIdle, kIdleEvery, kIdleEvery);
}

void LevelEndPanelDraw::Hide() {
    LevelEndScreen::Hide();
    CancelInvoke();
    if (frameAni) frameAni->Stop();
    ResetPicture();
}

void LevelEndPanelDraw::FrameAni_PlayIdle() {
    if (frameAni) frameAni->Play("Idle");
}

// The frame's animation turns and moves the framed picture: it stands upright at rest.
void LevelEndPanelDraw::ResetPicture() {
    if (imageIcon) imageIcon->transform().SetLocalRotation(engine::Quat::Identity());
    if (frameAni) frameAni->transform().SetLocalRotation(engine::Quat::Identity());
}

void LevelEndPanelDraw::SetData(engine::SpriteRef icon, int star) {
    const int levId = CurrentLevel();
    // Next needs at least one star and a level after this one; on the last level of a subject it
    // stays hidden.
    if (btnNext) btnNext->gameObject()->SetActive(star > 0 && levId < kLevelsPerSubject);
    if (imageIcon) {
        imageIcon->SetSprite(std::move(icon));
        imageIcon->SetNativeSize();
    }
    // Star k lights from k + 1 stars on: star = 2 enables indexes 0 and 1 and disables the others.
    for (int k = 0; k < static_cast<int>(stars.size()); ++k)
        if (stars[k]) stars[k]->SetEnabled(star >= k + 1);
    if (imageMedal) imageMedal->SetEnabled(star == 4);

    if (engine::Object* shine = effect.get()) {
        // The delayed call below is tied to this object, so a new result cancels a shine still
        // pending from the last one.
        engine::tween::Kill(shine);
        shine->SetActive(false);
        if (star >= 3) {
            engine::Ref<engine::Object> ref(shine);
            engine::tween::DelayedCall(
                kEffectDelay,
                [ref] {
                    if (ref) ref->SetActive(true);
                },
                shine)
                .SetUpdate(true);
        }
    }
    if (engine::Object* tips = subjectTips.get()) {
        engine::tween::Kill(tips);
        tips->SetActive(false);
        if (levId == kLevelsPerSubject && star >= 1 && star <= 3) {
            tips->SetActive(true);
            // Starts with no width and, after a second, opens sideways to full size in 0.1 s.
            tips->transform().SetLocalScale({0, 1, 1});
            engine::tween::Scale(tips, 1, kTipsSeconds).SetDelay(kTipsDelay);
        }
    }
}

void LevelEndPanelDraw::ButtonNext_Click() {
    Hide();
    // The bound keeps levId within the subject: on its last level the same level starts again.
    if (Game::userData && Game::userData->levId < kLevelsPerSubject) ++Game::userData->levId;
    Game::StartLevel();
    AudioManager::PlaySound("click");
    RenewBanner();
}

void LevelEndPanelDraw::ButtonRestart_Click() {
    Game::StartLevel();
    AudioManager::PlaySound("click");
    RenewBanner();
}

void LevelEndPanelDraw::ButtonBack_Click() {
    shell::HideIfPresent(UIDraw::gamePanel.get());
    Hide();
    shell::ShowIfPresent(UIDraw::levelPanel.get());
    AudioManager::PlaySound("click");
}

void LevelEndPanelDraw::ButtonShare_Click() {
    AudioManager::PlaySound("click");
}

}  // namespace drawline
