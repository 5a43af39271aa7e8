#pragma once

#include "engine/component.h"

namespace shell {

// The first scene's start-up: has the saved progress loaded, counts one second, then schedules
// "Jump" one second later, which starts the menu music and replaces the first scene by the
// menu. The first scene's picture so shows for about two seconds.
class JumpToStart : public engine::Component {
public:
    float timer = 0;
    const float tweenTime = 1;

    JumpToStart();

    void Start() override;
    void Update() override;
    void Jump();
};

}  // namespace shell
