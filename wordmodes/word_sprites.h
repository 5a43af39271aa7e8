#pragma once

// The word scenes' pictures (placeholders until art exists): the riddle card and choices, the
// idiom tiles and slots, and the right and wrong marks.
namespace wordmodes {

void RegisterWordSprites();

}  // namespace wordmodes
