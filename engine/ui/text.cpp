#include "engine/ui/text.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"

namespace engine {

Text::Text() {
    raycastTarget = false;
    color_ = Color(0.196f, 0.196f, 0.196f, 1);
}

void Text::AppendDrawItems(DrawList& out, const UIElement& element) const {
    if (text.empty()) return;
    DrawItem* item = AddItem(out, element, DrawItem::Kind::Text);
    if (!item) return;
    item->text = text;
    item->alignment = alignment >= 0 && alignment <= 8 ? alignment : 4;
    // Canvas pixels to screen pixels, from how tall the rectangle came out on screen.
    float height = transform().rect().height;
    float scale = height > 0 ? Vec2::Distance(element.corners[0], element.corners[1]) / height : 1;
    item->fontSize = fontSize * scale;
}

}  // namespace engine
