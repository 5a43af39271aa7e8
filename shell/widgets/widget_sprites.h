#pragma once

namespace shell {

// Describes the placeholders of the shared pop-up box and switches (the menu's paper and switch
// pictures), for every scene that shows them.
void RegisterWidgetSprites();

}  // namespace shell
