/*
 * The two share buttons only log and play the click sound; the close button hides the screen, then
 * plays the same sound.
 */
#include "drawline/screens/share_panel_draw.h"

#include "core/audio_manager.h"
#include "engine/log.h"

namespace drawline {

void SharePanelDraw::ButtonQQ_Click() {
    engine::log::Info("ButtonQQ_Click");
    core::AudioManager::PlaySound("click");
}

void SharePanelDraw::ButtonWX_Click() {
    engine::log::Info("ButtonWX_Click");
    core::AudioManager::PlaySound("click");
}

void SharePanelDraw::ButtonClose_Click() {
    Hide();
    core::AudioManager::PlaySound("click");
}

}  // namespace drawline
