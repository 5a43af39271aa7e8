#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/sprite.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace drawline {

// One level on a subject's page: the level's full picture, its best stars and a medal for 4
// stars once unlocked, a lock over a grey tile while locked. A click of its button reports
// the button to `onclick`.
//
// Children by path: "Stars/ImageStar", "Stars/ImageStar (1)" to "(3)" (drawn empty until
// filled), "ImageMedal", "ImageIcon", and "ImageLock" (the locked look).
class LevelButton : public engine::Component {
public:
    int levId = 1;
    engine::SpriteRef star;  // a filled star
    std::function<void(LevelButton*)> onclick;

    int Stars() const { return stars; }
    // Fills the first v star images; star images are only filled, never emptied.
    void SetStars(int v);
    bool Medal() const { return medal; }
    void SetMedal(bool v);
    bool IsLocked() const { return isLocked; }
    // A locked level has no stars and no medal, and shows the lock over a grey tile.
    void SetIsLocked(bool v);
    const engine::SpriteRef& Icon() const { return icon; }
    // Shows the picture at (0, 40), 200 × 200, above the row of stars.
    void SetIcon(engine::SpriteRef sprite);

    // The button whose clicks report this level, added when the object has none.
    engine::Button* AddButton();

    void Start() override;

private:
    engine::Object* Child(const char* path) const;

    int stars = 0;
    bool medal = false;
    bool isLocked = false;
    engine::SpriteRef icon;
};

}  // namespace drawline
