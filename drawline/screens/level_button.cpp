/*
 * Keeps one level tile's state and mirrors it onto child objects looked up by path, where a
 * missing child is simply skipped. The lock overrides the rest, so the order of calls matters:
 * unlock first, then set stars and medal. Clicks travel from the engine button through the
 * listener added in Start to `onclick`.
 */
#include "drawline/screens/level_button.h"

#include <array>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace drawline {

namespace {

constexpr std::array<const char*, 4> kStarPaths = {"Stars/ImageStar", "Stars/ImageStar (1)",
                                                   "Stars/ImageStar (2)", "Stars/ImageStar (3)"};
constexpr engine::Vec2 kIconPosition{0, 40};
constexpr engine::Vec2 kIconSize{200, 200};
constexpr engine::Color kLockedTile{0.72f, 0.72f, 0.72f};

}  // namespace

engine::Object* LevelButton::Child(const char* path) const {
    return gameObject()->FindChild(path);
}

void LevelButton::SetStars(int v) {
    stars = v;
    // With v = 2 the first two images are filled; a v above 4 stops at the fourth image, though
    // `stars` keeps the value given.
    for (int k = 0; k < static_cast<int>(kStarPaths.size()) && k < v; ++k) {
        engine::Object* image = Child(kStarPaths[k]);
        if (auto* img = image ? image->GetComponent<engine::Image>() : nullptr)
            img->SetSprite(star);
    }
}

void LevelButton::SetMedal(bool v) {
    medal = v;
    if (engine::Object* image = Child("ImageMedal")) image->SetActive(v);
}

void LevelButton::SetIsLocked(bool v) {
    isLocked = v;
    // Locking discards the stars and medal; unlocking does not bring them back, so the caller sets
    // them again.
    if (v) {
        stars = 0;
        SetMedal(false);
    }
    if (engine::Object* lock = Child("ImageLock")) lock->SetActive(v);
    if (auto* tile = gameObject()->GetComponent<engine::Image>())
        tile->SetColor(v ? kLockedTile : engine::Color::White());
    if (engine::Object* image = Child("ImageIcon")) image->SetActive(!v && icon);
}

void LevelButton::SetIcon(engine::SpriteRef sprite) {
    icon = std::move(sprite);
    engine::Object* image = Child("ImageIcon");
    auto* img = image ? image->GetComponent<engine::Image>() : nullptr;
    if (!img) return;
    img->SetSprite(icon);
    image->transform().SetAnchoredPosition(kIconPosition);
    image->transform().SetSizeDelta(kIconSize);
    // The same rule as in SetIsLocked, so picture and lock may be set in either order.
    image->SetActive(icon && !isLocked);
}

engine::Button* LevelButton::AddButton() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) button = gameObject()->AddComponent<engine::Button>();
    return button;
}

// Listens only if the button exists by now, so AddButton has to come before Start. The listener
// holds a Ref and checks it, and reads `onclick` at the click, so that can be assigned later.
void LevelButton::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([self = engine::Ref<LevelButton>(this)] {
            LevelButton* b = self.get();
            if (b && b->onclick) b->onclick(b);
        });
}

}  // namespace drawline
