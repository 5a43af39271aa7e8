/*
 * Runs the play screen: its menu pop-up, its titles, the rating banner and the white flash.
 * ShowResult limits the rating to 0 to 4, chooses pictures or texts through ShowLines, animates
 * the two lines and leaves the stars to PopStars. Clear and Hide both put away the menu and the
 * banner, and Hide also tells Game that drawing is over. The menu's two switches read and write
 * the shared AudioManager, which holds the mute state.
 */
#include "drawline/screens/game_panel_draw.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "drawline/game.h"
#include "drawline/ui_draw.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drawline {

using core::AudioManager;

namespace {

// The banner's first line slides in from beyond the right edge; the stars pop in one by one.
constexpr engine::Vec2 kLine1From{600, 57};
// The line slides along x only, from 600 to 70; its y stays at the 57 of kLine1From.
constexpr float kLine1X = 70;
constexpr float kLine1Seconds = 0.5f;
constexpr float kLine2Delay = 0.5f;
constexpr float kLine2Seconds = 0.1f;
constexpr float kFirstStarDelay = 0.5f;
// Equal to kStarPopSeconds, so each star starts as the one before it settles: at 0.5, 0.7, 0.9 and
// 1.1 seconds.
constexpr float kStarInterval = 0.2f;
constexpr float kStarPopSeconds = 0.2f;
constexpr float kStarPopScale = 3;
constexpr float kStarPopDrop = -50;

// Sprite lists come from the scene: a short one gives no sprite rather than a bad index.
engine::SpriteRef At(const std::vector<engine::SpriteRef>& sprites, int index) {
    // ShowLines passes the rating itself as the index, so a list needs five entries to have words
    // for every rating from 0 to 4.
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[index];
}

// Overload resolution prefers this plain function for object references; the template below serves
// components and acts on the object they sit on. Both ignore an empty reference.
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class C>
void SetActive(const engine::Ref<C>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

void ShowBackground(engine::Image* background, engine::SpriteRef sprite, bool shown) {
    if (!background) return;
    // Switches off the image component and not its object: at four stars the ground is hidden, yet
    // ShowResult still slides that same object in.
    background->SetEnabled(shown);
    if (shown) background->SetSprite(std::move(sprite));
}

void ShowWords(engine::Image* image, engine::SpriteRef sprite) {
    if (!image) return;
    // Needed because ShowLines switches these objects off in a lost endless run, and the next
    // result must bring them back.
    image->gameObject()->SetActive(true);
    image->SetSprite(std::move(sprite));
}

bool InEndlessMode() {
    // No user data counts as not being in the endless mode.
    return Game::userData && Game::userData->mode == PlayMode::ENDLESS;
}

}  // namespace

void GamePanelDraw::Start() {
    // The handlers hold a bare `this`, so the panel has to live as long as its toggles can fire.
    if (toggleMusic) toggleMusic->onValueChanged = [this](bool on) { ToggleMusic_Changed(on); };
    if (toggleAudio) toggleAudio->onValueChanged = [this](bool on) { ToggleAudio_Changed(on); };
    SetActive(menuView, false);
    SetActive(resultView, false);
}

void GamePanelDraw::Show() {
    PlayScreen::Show();
    // A screen hidden in the middle of a stick would otherwise come back with its menu and tips
    // buttons still locked.
    SetIsDrawing(false);
}

void GamePanelDraw::Hide() {
    PlayScreen::Hide();
    SetActive(menuView, false);
    SetActive(resultView, false);
    Game::LeaveDrawing();
}

void GamePanelDraw::SetIsDrawing(bool drawing) {
    isDrawing = drawing;
    if (btnMenu) btnMenu->interactable = !drawing;
    if (btnTips) btnTips->interactable = !drawing;
}

void GamePanelDraw::ShowResult(int star, bool bShort) {
    // The rating serves as a list index and in the comparisons below, so it is limited first: 5
    // counts as 4, -1 as 0.
    star = std::clamp(star, 0, 4);
    SetActive(resultView, true);
    SetActive(perfactEffect, star == 4);
    // Entry 0 is the ground for no stars, entry 1 for one to three. At four stars both grounds are
    // hidden and perfactEffect shows instead.
    const int background = star == 0 ? 0 : 1;
    ShowBackground(imgMsg1bg.get(), At(msg1bgs, background), star != 4);
    ShowBackground(imgMsg2bg.get(), At(msg2bgs, background), star != 4);
    ShowLines(star, bShort);

    if (imgMsg1bg) {
        engine::Object* line1 = imgMsg1bg->gameObject();
        // Ends a slide left over from an earlier result, which would otherwise pull the line away
        // from its new starting point.
        engine::tween::Kill(line1);
        line1->transform().SetAnchoredPosition(kLine1From);
        engine::tween::AnchorPosX(line1, kLine1X, kLine1Seconds).SetEase(engine::Ease::OutBounce);
    }
    if (engine::Object* line2 = msg2TFM.get()) {
        engine::tween::Kill(line2);
        // Only the width starts at zero, so the line opens sideways at its full height.
        line2->transform().SetLocalScale({0, 1, 1});
        engine::tween::Scale(line2, 1, kLine2Seconds).SetDelay(kLine2Delay);
    }
    PopStars(star);
}

void GamePanelDraw::ShowLines(int star, bool bShort) {
    ShowWords(imgMsg1.get(), At(msg1Sprites, star));
    // A stick that was too short replaces the second line whatever the rating; the first line
    // still follows `star`.
    ShowWords(imgMsg2.get(), bShort ? star0b : At(msg2Sprites, star));
    // The pictures are set first and swapped afterwards. In an endless run a rating of 2 ends with
    // the texts alone, a rating of 3 with the pictures.
    SetActive(textMsg1, false);
    SetActive(textMsg2, false);
    // An endless run ends below 3 stars: the lines say so in words of their own.
    if (InEndlessMode() && star <= 2) {
        SetActive(imgMsg1, false);
        SetActive(imgMsg2, false);
        SetActive(textMsg1, true);
        SetActive(textMsg2, true);
    }
}

void GamePanelDraw::PopStars(int star) {
    for (int k = 0; k < static_cast<int>(stars.size()); ++k) {
        engine::Object* holder = stars[k].get();
        if (!holder) continue;
        // With a rating of 2, holders 0 and 1 are shown and the rest hidden. The pop is scheduled
        // for hidden ones too, where it goes unseen.
        holder->SetActive(star >= k + 1);
        // The animated star is the holder's first child; a holder without children is just shown
        // or hidden.
        if (holder->transform().childCount() == 0) continue;
        engine::Object* shine = holder->transform().GetChild(0)->gameObject();
        engine::tween::Kill(shine);
        shine->transform().SetLocalScale({0, 0, 0});
        // The call runs up to a second or more later, when the star may be gone. The reference
        // then gives null, where a raw pointer would dangle.
        engine::Ref<engine::Object> ref(shine);
        engine::tween::DelayedCall(
            kFirstStarDelay + kStarInterval * static_cast<float>(k),
            [ref] {
                engine::Object* s = ref.get();
                if (!s) return;
                // Appears at three times its size and 50 below its place, then shrinks and rises
                // to rest at scale 1 and y 0.
                s->transform().SetLocalScale({kStarPopScale, kStarPopScale, 1});
                s->transform().SetAnchoredPosition({0, kStarPopDrop});
                engine::tween::Scale(s, 1, kStarPopSeconds)
                    .SetEase(engine::Ease::OutBack)
                    .SetUpdate(true);
                engine::tween::AnchorPosY(s, 0, kStarPopSeconds)
                    .SetEase(engine::Ease::OutBack)
                    .SetUpdate(true);
            },
            shine)
            .SetUpdate(true);
    }
}

void GamePanelDraw::Clear(float t) {
    SetActive(menuView, false);
    SetActive(resultView, false);
    engine::Image* fade = imageFade.get();
    if (!fade) return;
    engine::tween::Kill(fade);
    // Each flash starts from transparent white, even when it cuts off an earlier one. With t = 0.3
    // it is fully white after 0.3 seconds and gone after 0.6.
    fade->SetColor({1, 1, 1, 0});
    // Up to white and back down: a flash of 2 t seconds.
    engine::tween::Fade(fade, 1, t)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo);
}

void GamePanelDraw::SetTitle(const std::string& title) {
    if (textTitle) textTitle->text = title;
}

void GamePanelDraw::SetTitle2(const std::string& title) {
    if (textTitle2) textTitle2->text = title;
}

void GamePanelDraw::ButtonMenu_Click() {
    SetActive(menuView, true);
    AudioManager::PlaySound("click");
    // A switch shows on when its channel is not muted, hence the negation here and in both
    // handlers. Should setting it fire the handler, that writes back the value just read.
    if (toggleAudio) toggleAudio->SetIsOn(!AudioManager::SoundMute());
    if (toggleMusic) toggleMusic->SetIsOn(!AudioManager::MusicMute());
}

void GamePanelDraw::ButtonClose_Click() {
    SetActive(menuView, false);
    AudioManager::PlaySound("click");
}

void GamePanelDraw::ButtonTips_Click() {
    AudioManager::PlaySound("click");
}

void GamePanelDraw::ButtonLevel_Click() {
    Hide();
    shell::ShowIfPresent(UIDraw::levelPanel.get());
    // The guide lies under the play screen, so hiding the play screen alone would leave it
    // uncovered.
    shell::HideIfPresent(UIDraw::guidePanel.get());
    AudioManager::PlaySound("click");
}

void GamePanelDraw::ToggleMusic_Changed(bool on) {
    AudioManager::PlaySound("click");
    AudioManager::SetMusicMute(!on);
}

void GamePanelDraw::ToggleAudio_Changed(bool on) {
    // Set before the click, so the click already follows the new setting: it can be heard on
    // switching sound on.
    AudioManager::SetSoundMute(!on);
    AudioManager::PlaySound("click");
}

}  // namespace drawline
