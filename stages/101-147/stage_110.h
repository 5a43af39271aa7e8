#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 110: a slot machine with five spins. The third reel of every row never draws the
// jackpot, so the button cannot line up three of them; a spin started by shaking the phone
// always ends on three jackpots in the middle row and passes. Five spins used up without it
// are a wrong try that gives five new spins.
class Stage110 : public Stage<Stage110> {
public:
    static constexpr int kSpins = 5;
    static constexpr int kSymbols = 6;
    static constexpr int kJackpot = 5;            // sprites[5]
    static constexpr int kReelFrames = 10;
    static constexpr float kReelStep = 0.2f;      // seconds between reel frames
    static constexpr float kWinningRise = 1.5f;   // the last rise before the spin, for a win

    std::vector<engine::Ref<engine::Image>> images;  // the reels, row by row in rows of three
    std::array<engine::SpriteRef, kSymbols> sprites; // the symbols the first six reels show
    engine::Ref<engine::Object> yes;                 // the tick
    engine::Ref<engine::Object> rong;                // the cross
    bool Lock = true;                                // no spin runs
    ShakeCheck shake{2.0f};                          // old_y, new_y, d_y (frozen while spinning)
    engine::Ref<engine::Text> text;                  // the spins left
    int number = kSpins;

    static constexpr Verdicts<Stage110> kVerdicts{.tick = &Stage110::yes,
                                                  .cross = &Stage110::rong};

    Stage110();
    void Start() override;
    void Update() override;

    void OnClick();  // the spin button

    void ResetAfterWrong();  // five new spins

private:
    engine::Routine IL();
    void ShowSpinsLeft();
    void DrawReels();
};

}  // namespace stages
