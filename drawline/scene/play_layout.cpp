/*
 * Sets the build order of the play screens and supplies the small pieces their builders share: a
 * hidden screen, a label, a star place and a ring of sparkles. The order in BuildPlayScreens
 * decides which screen covers which, since later siblings lie on top.
 */
#include <cmath>

#include "drawline/scene/layout.h"
#include "drawline/scene/play_parts.h"
#include "drawline/screens/panel_manager_draw.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/widgets/tween_scale.h"
#include "shell/widgets/widget_sprites.h"

namespace drawline::layout {

void BuildPlayScreens(engine::Object* uiRoot) {
    shell::RegisterWidgetSprites();
    // The guide lies under the play screen, whose menu pop-up covers it.
    BuildGuidePanel(uiRoot);
    // Both end screens follow the play screen, so a result is shown over the finished drawing.
    BuildGamePanel(uiRoot);
    BuildLevelEndPanel(uiRoot);
    BuildEndlessEndPanel(uiRoot);
}

// The screen is already inactive when the caller starts filling it, so widgets added to it stay
// unseen until it is shown.
engine::Object* AddScreen(engine::Object* uiRoot, const std::string& name) {
    engine::Object* screen = kit::AddGroup(uiRoot, name);
    screen->AddComponent<PanelManagerDraw>();
    screen->SetActive(false);
    return screen;
}

// The defaults for `color` and `box` stand in the header's declaration alone; C++ rejects
// repeating them here.
engine::Text* AddLabel(engine::Object* parent, const std::string& name, const std::string& text,
                       engine::Vec2 pos, float fontSize, engine::Color color, engine::Vec2 box) {
    engine::Text* label = kit::AddText(parent, name, text, pos, fontSize, color, box);
    label->raycastTarget = false;
    return label;
}

engine::Object* AddStarSlot(engine::Object* parent, const std::string& name, engine::Vec2 pos,
                            float size) {
    return kit::AddDecoration(parent, name, "DrawLine/Play/star_slot", pos, {size, size})
        ->gameObject();
}

engine::Object* AddSparkles(engine::Object* parent, const std::string& name, engine::Vec2 pos,
                            engine::Vec2 radii) {
    constexpr int kSparkles = 10;
    constexpr float kSize = 40;
    constexpr float kTwinkleSeconds = 0.6f;
    // The group measures twice the radii, so the ellipse of sparkle centres just touches its
    // edges.
    engine::Object* group = kit::AddGroup(parent, name, pos, {2 * radii.x, 2 * radii.y});
    for (int k = 0; k < kSparkles; ++k) {
        // Ten equal steps of 36 degrees, starting at the right: k = 0 lies at (radii.x, 0).
        const float angle = 6.2831853f * static_cast<float>(k) / kSparkles;
        const engine::Vec2 at{radii.x * std::cos(angle), radii.y * std::sin(angle)};
        // Sizes alternate between 40 and 24 around the ring.
        const float size = k % 2 == 0 ? kSize : kSize * 0.6f;
        engine::Object* sparkle = kit::AddDecoration(group, "Sparkle" + std::to_string(k + 1),
                                                     "DrawLine/Play/sparkle", at, {size, size})
                                      ->gameObject();
        auto* twinkle = sparkle->AddComponent<shell::TweenScale>();
        twinkle->beginValue = {0.4f, 0.4f, 1};
        twinkle->endValue = {1.2f, 1.2f, 1};
        twinkle->duration = kTwinkleSeconds;
        // Spreads the start over three phases, 0, 0.2 and 0.4 seconds, so that neighbours do not
        // pulse together.
        twinkle->delay = kTwinkleSeconds * static_cast<float>(k % 3) / 3;
        twinkle->loops = -1;
        twinkle->loopType = engine::LoopType::Yoyo;
        twinkle->ease = engine::Ease::InOutSine;
    }
    return group;
}

}  // namespace drawline::layout
