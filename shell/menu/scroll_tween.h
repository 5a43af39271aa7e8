#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scrollbar.h"

namespace shell {

// The stage list's scroller: after a drag it glides the list's bar to the next of ten snap
// points in the direction of the finger, mirrors the bar into a second bar that shows
// 1 - value (and moves the list when the player moves it), and 0.5 s after it first runs opens
// the list near the current stage.
class ScrollTween : public engine::Component,
                    public engine::PointerEnterHandler,
                    public engine::PointerExitHandler {
public:
    static constexpr int kPoints = 10;
    static constexpr float kStep = 0.01f;  // bar value per snap step
    static constexpr float kStepSeconds = 0.02f;
    static constexpr float kOpenDelay = 0.5f;

    std::array<float, kPoints> number{};
    std::array<std::string, kPoints> str = {"1",     "0.890", "0.780", "0.665", "0.555",
                                            "0.445", "0.335", "0.225", "0.114", "0"};
    bool Lock = false;                   // a drag has started and its end is awaited
    bool Lock1 = true;                   // ready for a drag to start
    engine::Ref<engine::Scrollbar> bar;  // the list's bar: 1 is the top of the list
    engine::Vec3 vect1;
    engine::Vec3 vect2;
    bool lockk = false;  // the player moves the mirror bar; the list no longer writes to it
    engine::Ref<engine::Scrollbar> val;  // the mirror bar: 1 - bar
    bool IsLoadedBarValue = false;

    ScrollTween();

    void Start() override;
    // The mouse wheel turns the list a page at a time (desktop).
    void Update() override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;

    void TouchMoveStart();
    void TouchMoveEnd();
    void valueChange();
    void valueChangeCopy();

    // The snap point the glide heads for from `value`: the first at most `value` going down
    // from 1 when the finger moved up, else the first at least `value` going up from 0.
    float SnapTarget(float value, bool fingerMovedUp) const;
    // The snap point one page on from `value`: down the list (towards its end) or up.
    float NextPage(float value, bool down) const;
    // The page (snap point index) that holds stage `stage`.
    static int PageOfStage(int stage);

private:
    void LoadScrollBarValue();
    engine::Routine IValue();
    void SetBarInteractable(bool on);
};

}  // namespace shell
