/*
 * Shows the two play modes as overlapping cards and opens the chosen one. A swipe is measured from
 * the press seen in Update to the release, and flips `mode`, from which LayOut places both cards.
 * The card buttons run the same swipe test, so one gesture does not both flip and start. Each
 * button stores its mode in the user data before it opens the next screen.
 */
#include "drawline/screens/mode_panel_draw.h"

#include <string>

#include "core/audio_manager.h"
#include "drawline/game.h"
#include "drawline/ui_draw.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"

namespace drawline {

using core::AudioManager;

namespace {

struct CardPlace {
    bool front;
    engine::Vec2 at;
};

// The front card is full size, drawn last and the only one that can be pressed; the other is
// shrunk to 0.8 and lies behind it.
void Place(engine::Button* card, CardPlace place) {
    if (!card) return;
    card->interactable = place.front;
    engine::Transform& t = card->transform();
    float scale = place.front ? 1.0f : 0.8f;
    t.SetLocalScale({scale, scale, 1});
    t.SetAnchoredPosition(place.at);
    if (place.front) t.SetAsLastSibling();
}

engine::Vec3 Pointer() {
    return engine::Engine::Get().input().mousePosition();
}

}  // namespace

void ModePanelDraw::Start() {
    mode = 1;
    LayOut();
}

void ModePanelDraw::LayOut() {
    if (mode == 1) {
        if (textMode) textMode->text = "1 / 2";
        // The back card sits 200 units to the right of the front one and peeks out there; the
        // other mode mirrors this.
        Place(btnEndless.get(), {false, {150, 0}});
        Place(btnClassics.get(), {true, {-50, 0}});
    } else {
        if (textMode) textMode->text = "2 / 2";
        Place(btnClassics.get(), {false, {-150, 0}});
        Place(btnEndless.get(), {true, {50, 0}});
    }
}

void ModePanelDraw::ChangeMode() {
    AudioManager::PlaySound("click");
    mode = mode == 1 ? 2 : 1;
    LayOut();
}

// Only distance counts, so a swipe in either direction, or up or down, flips the cards.
bool ModePanelDraw::IsSwipe(engine::Vec3 releasedAt) const {
    return pressSeen_ && engine::Vec3::Distance(releasedAt, pos) > kSwipePixels;
}

void ModePanelDraw::Update() {
    engine::Input& input = engine::Engine::Get().input();
    if (input.GetMouseButtonDown(0)) {
        pos = Pointer();
        pressSeen_ = true;
    }
    if (input.GetMouseButtonUp(0)) {
        // A release whose press came before the screen opened (the tap that opened it) is
        // not a swipe.
        bool swipe = IsSwipe(Pointer());
        // Cleared after the test, which needs it. The card buttons' own test needs it as well, so
        // it recognises a swipe only if the click arrives before this point.
        pressSeen_ = false;
        if (swipe) ChangeMode();
    }
}

void ModePanelDraw::OnDisable() {
    // A press left unfinished when the screen closes must not pair with a release after it
    // reopens.
    pressSeen_ = false;
}

void ModePanelDraw::Show() {
    ModeScreen::Show();
    Refresh();
}

void ModePanelDraw::Refresh() {
    if (Game::userData && textStar) textStar->text = std::to_string(Game::userData->TotalStars());
}

void ModePanelDraw::ButtonBack_Click() {
    Hide();
    shell::ShowIfPresent(UIDraw::homePanel.get());
    AudioManager::PlaySound("click");
}

// A swipe that starts and ends on the front card flips the cards; it does not start the mode.
void ModePanelDraw::ButtonClassics_Click() {
    if (IsSwipe(Pointer())) return;
    if (Game::userData) Game::userData->mode = PlayMode::LEVEL;
    Hide();
    shell::ShowIfPresent(UIDraw::levelPanel.get());
    AudioManager::PlaySound("click");
}

void ModePanelDraw::ButtonEndless_Click() {
    if (IsSwipe(Pointer())) return;
    AudioManager::PlaySound("click");
    if (Game::userData) Game::userData->mode = PlayMode::ENDLESS;
    Hide();
    shell::ShowIfPresent(UIDraw::gamePanel.get());
    Game::StartEndless();
}

}  // namespace drawline
