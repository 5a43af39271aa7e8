#include "wordmodes/word_sprites.h"

#include "shell/base/scene_kit.h"

namespace wordmodes {

void RegisterWordSprites() {
    kit::Placeholder("Word/card", kit::color::kPaper, "", {640, 300});
    kit::Placeholder("Word/choice", {1.0f, 0.84f, 0.58f}, "", {520, 130});
    // Tile, slot and mark sizes equal those the idiom scene draws them at.
    kit::Placeholder("Word/tile", {1.0f, 0.90f, 0.70f}, "", {80, 80});
    kit::Placeholder("Word/slot", {1.0f, 1.0f, 1.0f}, "", {120, 120});
    kit::Placeholder("Word/right", {0.30f, 0.72f, 0.36f}, "对", {100, 100}, "circle");
    kit::Placeholder("Word/wrong", {0.88f, 0.30f, 0.26f}, "错", {100, 100}, "circle");
}

}  // namespace wordmodes
