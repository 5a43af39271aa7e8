/*
 * Builds the key list as plain draw items in reference-screen coordinates: a dark sheet first, so
 * that it lies under the texts, then a title and two labels per key. Here y grows upwards, so the
 * rows are laid out from the top by subtracting.
 */
#include "platform/sdl/help_overlay.h"

#include <utility>

#include "engine/render/camera.h"

namespace platform {

namespace {

constexpr std::pair<const char*, const char*> kKeys[] = {
    {"鼠标", "手指 (mouse = finger)"},
    {"Ctrl + 拖动", "双指缩放 (second finger, pinch)"},
    {"右键按住", "第二根手指按住不动 (hold a second finger)"},
    {"Esc", "返回键 (Back)"},
    {"Home", "主页键 (Home)"},
    {"↑", "手机倒过来 (upside down)"},
    {"↓", "手机平放 (lying flat)"},
    {"← / →", "向左 / 向右歪 (tilt left / right)"},
    {"空格", "摇一摇 (shake)"},
    {"PgUp / PgDn", "调亮 / 调暗屏幕 (brightness)"},
    {"Backspace / Enter", "删除 / 确定"},
    {"F12", "截图 (screenshot)"},
    {"F1", "显示 / 隐藏本说明 (this list)"},
};

// (x, y) is the bottom-left corner, and the corners follow the order the renderer expects. No
// sprite is set, which makes the item a plain coloured quad.
void Quad(engine::DrawList& out, float x, float y, float w, float h, engine::Color c) {
    engine::DrawItem& item = out.items.emplace_back();
    item.kind = engine::DrawItem::Kind::Sprite;
    item.corners[0] = {x, y};
    item.corners[1] = {x, y + h};
    item.corners[2] = {x + w, y + h};
    item.corners[3] = {x + w, y};
    item.color = c;
}

void Label(engine::DrawList& out, const char* text, float x, float y, float w, float h, float size,
           int alignment, engine::Color c) {
    engine::DrawItem& item = out.items.emplace_back();
    item.kind = engine::DrawItem::Kind::Text;
    item.corners[0] = {x, y};
    item.corners[1] = {x, y + h};
    item.corners[2] = {x + w, y + h};
    item.corners[3] = {x + w, y};
    item.text = text;
    item.fontSize = size;
    item.alignment = alignment;
    item.color = c;
}

}  // namespace

engine::DrawList HelpOverlay() {
    engine::DrawList out;
    const float W = engine::kScreenWidth, H = engine::kScreenHeight;
    // An alpha of 0.72 lets 28% of the game show through.
    Quad(out, 0, 0, W, H, {0, 0, 0, 0.72f});
    const engine::Color white{1, 1, 1, 1}, gold{1, 0.82f, 0.4f, 1};
    float rowH = 64;
    // The 13 keys plus two rows for the title and spacing make 15 rows of 64, so the block starts
    // 480 above the middle and stays centred when keys are added.
    float top = H / 2 + rowH * (std::size(kKeys) + 2) / 2.0f;
    Label(out, "按键说明  Keys", 40, top - rowH, W - 80, rowH, 44, 4, gold);
    // y is a row's bottom edge: 2.2 rows down leaves 0.2 rows, 12.8 units, between the title and
    // the first key.
    float y = top - rowH * 2.2f;
    for (const auto& [key, what] : kKeys) {
        // Keys are right-aligned and end at x = 290, the texts are left-aligned from 310, which
        // leaves a gutter of 20.
        Label(out, key, 40, y, 250, rowH, 28, 5, gold);
        Label(out, what, 310, y, W - 340, rowH, 28, 3, white);
        y -= rowH;
    }
    return out;
}

}  // namespace platform
