#pragma once

#include <string>
#include <vector>

#include "drawline/screens.h"
#include "drawline/screens/image_toggle.h"
#include "engine/ref.h"
#include "engine/sprite.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace drawline {

// The play screen over the drawing: the titles, the menu and tips buttons, the menu pop-up with
// the music and sound switches and the way back to the level pages, the rating banner and the
// white flash between shapes. Only its buttons take presses; the rest lets them through to the
// drawing. Leaving it disarms the drawing.
class GamePanelDraw : public PlayScreen {
public:
    engine::Ref<engine::Object> menuView;    // the menu pop-up
    engine::Ref<engine::Object> resultView;  // the rating banner
    engine::Ref<engine::Button> btnMenu;
    engine::Ref<engine::Button> btnTips;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textTitle2;
    engine::Ref<ImageToggle> toggleMusic;
    engine::Ref<ImageToggle> toggleAudio;
    // The banner's first line: its background is the line itself, which slides in.
    engine::Ref<engine::Image> imgMsg1;
    engine::Ref<engine::Text> textMsg1;
    engine::Ref<engine::Image> imgMsg1bg;
    // The second line, which grows out of its middle.
    engine::Ref<engine::Image> imgMsg2;
    engine::Ref<engine::Text> textMsg2;
    engine::Ref<engine::Image> imgMsg2bg;
    engine::Ref<engine::Object> msg2TFM;
    // Stars 1 to 4; each one's first child is the star that pops in.
    std::vector<engine::Ref<engine::Object>> stars;
    // Line backgrounds: 0 for no star, 1 for 1 to 3 stars.
    std::vector<engine::SpriteRef> msg1bgs;
    std::vector<engine::SpriteRef> msg2bgs;
    // The lines' words by stars, 0 to 4.
    std::vector<engine::SpriteRef> msg1Sprites;
    std::vector<engine::SpriteRef> msg2Sprites;
    engine::SpriteRef star0b;  // the second line of a stick that is too short
    engine::Ref<engine::Object> perfactEffect;
    engine::Ref<engine::Image> imageFade;

    void Start() override;

    void Show() override;
    // Also leaves the drawing disarmed, so no press starts a stick behind another screen.
    void Hide() override;

    bool IsDrawing() const override { return isDrawing; }
    void SetIsDrawing(bool drawing) override;
    void ShowResult(int star, bool bShort) override;
    void Clear(float t) override;
    void SetTitle(const std::string& title) override;
    void SetTitle2(const std::string& title) override;

    void ButtonMenu_Click();
    void ButtonTips_Click();
    void ButtonClose_Click();
    void ButtonLevel_Click();
    void ToggleMusic_Changed(bool on);
    void ToggleAudio_Changed(bool on);

private:
    void ShowLines(int star, bool bShort);
    void PopStars(int star);

    bool isDrawing = false;
};

}  // namespace drawline
