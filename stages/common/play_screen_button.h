#pragma once

#include "engine/component.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ref.h"

// A stage's component on the play screen, around every stage, found by the play scene by its
// class name: it shows the extra button `butt` while the stored current stage is `Stage` (in
// the puzzle or challenge mode only: the word modes share the play screen but have no stage to
// pass) and the stage's static flag `Flag` is 0; the button's own press hides it and sets the
// flag to 1. It takes `butt` from its child of that name when the scene sets none.
namespace stages {

// Whether the button of `stage` is offered now.
bool OffersPlayScreenButton(int stage);
// Enters the component class under its name in the engine's factory.
template <class T>
bool RegisterPlayScreenButton(const char* className);

template <int Stage, int* Flag>
class PlayScreenButton : public engine::Component {
public:
    static constexpr int kStage = Stage;

    engine::Ref<engine::Object> butt;

    PlayScreenButton() { this->RegisterMethod("Fun", &PlayScreenButton::Fun); }

    void Awake() override {
        if (!butt) butt = gameObject()->FindChild("butt");
        if (!butt) engine::log::Warn("stage {}: no button 'butt' on the play screen", Stage);
    }
    void Start() override {
        if (butt && OffersPlayScreenButton(Stage)) butt->SetActive(true);
    }
    void Update() override {
        if (!butt || butt->activeSelf()) return;
        if (*Flag == 0 && OffersPlayScreenButton(Stage)) butt->SetActive(true);
    }
    // The button's click.
    void Fun() {
        if (!butt || !butt->activeSelf()) return;
        butt->SetActive(false);
        *Flag = 1;
    }
};

}  // namespace stages

template <class T>
bool stages::RegisterPlayScreenButton(const char* className) {
    engine::ComponentFactory::Register<T>(className);
    return true;
}
