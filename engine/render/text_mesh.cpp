/*
 * Estimates a text's box from its characters, places it around the object by the anchor and
 * appends it as one text item in screen pixels.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// The text's size in ems: the widest line (wide characters 1, narrow ones 0.5) by the
// number of lines.
Vec2 EstimateEms(const std::string& text) {
    float widest = 0, line = 0;
    int lines = 1;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            ++i;
            continue;
        }
        // The first byte of a UTF-8 character gives its length; a stray continuation byte counts
        // as 1, so the loop moves on. Characters of three or four bytes count as wide.
        int len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        line += len >= 3 ? 1.0f : 0.5f;
        i += static_cast<size_t>(len);
    }
    return {std::max(widest, line), static_cast<float>(lines)};
}

}  // namespace

void TextMesh::AppendDrawItems(DrawList& out, const Camera& camera) const {
    if (text.empty() || !gameObject()) return;
    const Transform& t = transform();
    Vec3 pos = t.position();
    Quat rot = t.rotation();
    Vec3 scale = t.lossyScale();

    // Sizes in world units: fontSize pixels make fontSize / 100 units at scale 1.
    float em = fontSize * characterSize / 100;
    Vec2 ems = EstimateEms(text);
    float w = ems.x * em, h = ems.y * em;
    // The remainder by 3 picks the column and the quotient the row: 0 puts the object's position
    // at the box's top-left, 4 at its centre, 8 at its bottom-right.
    int a = std::clamp(anchor, 0, 8);
    float left = -w * static_cast<float>(a % 3) / 2;
    float top = h * static_cast<float>(a / 3) / 2;
    const Vec3 local[4] = {{left, top - h}, {left, top}, {left + w, top}, {left + w, top - h}};

    DrawItem& item = out.items.emplace_back();
    item.kind = DrawItem::Kind::Text;
    item.object = gameObject();
    for (int i = 0; i < 4; ++i)
        item.corners[i] = camera.WorldToScreenPoint(pos + rot * Vec3::Scale(scale, local[i])).xy();
    item.text = text;
    // Only the vertical scale sizes the font, while the corners follow both axes.
    item.fontSize = em * std::fabs(scale.y) * camera.pixelsPerUnit();
    item.alignment = a;
    item.color = color_;
}

}  // namespace engine
