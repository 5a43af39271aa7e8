/*
 * Builds the object tree of the home screen and wires it to a HomePanel component. The component
 * is added before the buttons because their listeners need its pointer. The settings pop-up comes
 * from the shared menu blocks and is bound last, which fills the panel's toggle, mark and pop-up
 * fields.
 */
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "shell/menu/home_panel.h"
#include "shell/menu/menu_layout.h"
#include "shell/widgets/cloud_ui.h"
#include "shell/widgets/tween_scale.h"

namespace shell::menu_layout {

namespace {

void AddClouds(engine::Object* screen) {
    engine::Object* group = kit::AddGroup(screen, "Clouds");
    auto* clouds = group->AddComponent<CloudUI>();
    // The array takes its size from CloudUI::kClouds, so a larger count there needs more positions
    // here, and a smaller one does not compile.
    const engine::Vec2 at[CloudUI::kClouds] = {
        {-200, 560}, {60, 600}, {210, 500}, {-40, 470}, {120, 410}};
    for (int i = 0; i < CloudUI::kClouds; ++i) {
        engine::Image* cloud =
            kit::AddImage(group, "Cloud" + std::to_string(i + 1), "Menu/cloud", at[i], {160, 90});
        cloud->raycastTarget = false;
        // CloudUI gets the cloud objects through this list, in the order of the positions above.
        clouds->Cloud.emplace_back(cloud->gameObject());
    }
}

}  // namespace

void BuildHomeScreen(engine::Object* canvas) {
    engine::Object* screen = AddScreen(canvas, "HomePanel", false);
    auto* home = screen->AddComponent<HomePanel>();
    AddClouds(screen);

    kit::AddText(screen, "Title", "QuimboTovrel", {0, 250}, 76, kit::color::kInk, {680, 110});
    kit::AddText(screen, "Subtitle", "烧脑解谜  脑洞大开", {0, 160}, kit::kHeadingSize);
    kit::AddImage(screen, "Logo", "Menu/logo", {0, -20}, {260, 260})->raycastTarget = false;

    engine::Button* start = AddMenuButton(screen, "StartButton", "开始游戏", {0, -250}, {480, 140});
    start->onClick.AddListener(home, &HomePanel::onClickGameStart);
    // The button swells to 106 percent in 0.8 seconds and shrinks back in another 0.8, so one
    // breath takes 1.6 seconds; -1 loops repeat it without end.
    auto* breathe = start->gameObject()->AddComponent<TweenScale>();
    breathe->endValue = {1.06f, 1.06f, 1};
    breathe->duration = 0.8f;
    breathe->loops = -1;
    breathe->loopType = engine::LoopType::Yoyo;
    breathe->ease = engine::Ease::InOutSine;

    AddMenuButton(screen, "SetButton", "设置", {0, -420}, {320, 110})
        ->onClick.AddListener(home, &HomePanel::onClickSetOpen);

    BindSettingsPopup(AddSettingsPopup(screen), home);
}

}  // namespace shell::menu_layout
