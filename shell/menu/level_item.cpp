/*
 * Draws a stage number from digit pictures and passes taps on to a callback. Awake finds the child
 * images by name, so it has to run before SetData can show anything. The owner then sets IsLocked,
 * calls SetData for the digits and Refresh for the lock mark, in that order, because the digit
 * pictures depend on the lock state.
 */
#include "shell/menu/level_item.h"

#include "core/level_row.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui/button.h"

namespace shell {

namespace {

engine::Image* ImageChild(engine::Object* self, const char* name) {
    engine::Object* child = self->FindChild(name);
    return child ? child->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void LevelItem::Awake() {
    engine::Object* self = gameObject();
    lockObject = self->FindChild("ImageLock");
    levelSingle = ImageChild(self, "ImageSingle");
    levelDualLeft = ImageChild(self, "ImageDualLeft");
    levelDualRight = ImageChild(self, "ImageDualRight");
    levelFloatLeft = ImageChild(self, "ImageFloatLeft");
    // The spelling "Floatl" in this name and the next matches the names the layout gives these
    // children; a change on one side alone would leave the image null and its digit missing.
    levelFloatCenter = ImageChild(self, "ImageFloatlCenter");
    levelFloatRight = ImageChild(self, "ImageFloatlRight");
    // A copy of an item that had woken keeps its original's binding, re-pointed at the copy.
    if (!clickBound_)
        if (auto* button = self->GetComponent<engine::Button>()) {
            button->onClick.AddListener(this, &LevelItem::Clicked);
            clickBound_ = true;
        }
}

void LevelItem::Clicked() {
    if (onClick) onClick(this);
}

std::string LevelItem::DigitPath(const std::string& levelPath, int digit, bool locked) {
    // With the default path, digit 7 gives "Texture2D/LevelPanel/Level_7" when open and
    // "Texture2D/LevelPanel/Level_g7" when locked.
    return levelPath + (locked ? "g" : "") + std::to_string(digit);
}

void LevelItem::ShowDigit(engine::Image* image, int digit) const {
    if (!image) return;
    image->SetSprite(
        engine::Engine::Get().resources().LoadSprite(DigitPath(levelPath, digit, IsLocked)));
    image->gameObject()->SetActive(true);
}

// Images are switched on here but not off, so the item is expected to arrive with its digits
// hidden, as the template has them. Ids below 1 or above 999 show no digits.
void LevelItem::SetData(const core::LevelRow* row) {
    data_ = row;
    if (!row) return;
    int id = row->Id;
    if (id >= 1 && id <= 9) {
        ShowDigit(levelSingle.get(), id);
    } else if (id >= 10 && id <= 99) {
        ShowDigit(levelDualLeft.get(), id / 10);
        ShowDigit(levelDualRight.get(), id % 10);
    } else if (id >= 100 && id <= 999) {
        ShowDigit(levelFloatLeft.get(), id / 100);
        // For stage 256 the three digits are 256 / 100 = 2, 25 % 10 = 5 and 256 % 10 = 6.
        ShowDigit(levelFloatCenter.get(), (id / 10) % 10);
        ShowDigit(levelFloatRight.get(), id % 10);
    }
}

void LevelItem::Refresh() {
    if (!data_) return;
    if (engine::Object* lock = lockObject.get()) lock->SetActive(IsLocked);
}

}  // namespace shell
