#pragma once

#include <vector>

#include "drawline/screens.h"
#include "engine/ref.h"

namespace engine {
class Animator;
class Button;
class Image;
class Object;
}  // namespace engine

namespace drawline {

// The level mode's end: the finished picture in a frame that drops in and sways now and then,
// its stars and medal, and the ways on: the next level, the same again, or the level pages.
class LevelEndPanelDraw : public LevelEndScreen {
public:
    static constexpr const char* kPlayIdle = "FrameAni_PlayIdle";
    static constexpr float kIdleEvery = 5;

    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Image> imageIcon;           // the picture
    std::vector<engine::Ref<engine::Image>> stars;  // stars 1 to 4
    engine::Ref<engine::Animator> frameAni;         // the frame: "Drop", then "Idle"
    engine::Ref<engine::Object> effect;             // for 3 stars or more
    engine::Ref<engine::Image> imageMedal;          // for 4 stars
    engine::Ref<engine::Object> subjectTips;        // after 1 to 3 stars on the last level

    LevelEndPanelDraw();

    void Show() override;
    void Hide() override;
    void SetData(engine::SpriteRef icon, int star) override;

    void ButtonNext_Click();
    void ButtonRestart_Click();
    void ButtonBack_Click();
    void ButtonShare_Click();

    void FrameAni_PlayIdle();

private:
    void ResetPicture();
};

}  // namespace drawline
