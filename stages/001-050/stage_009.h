#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage 9's picks, kept for the whole process (first implementation): a visit left with one
// card picked carries that pick into the next visit.
struct StageMoudel {
    static inline bool one = true;             // the first pick is still free
    static inline bool two = true;             // the second pick is still free
    static inline std::string onestr, twostr;  // the names of the picked cards
    // The values of a new process.
    static void Reset() {
        one = two = true;
        onestr.clear();
        twostr.clear();
    }
};

// Stage 9, first implementation: ten cards in five pairs against a five-second clock that runs
// from the start. Five matches pass; a wrong pair (not counted), or the clock reaching zero
// (counted at once), reloads the stage. The cards carry StageCommen and are named "one_a" ..
// "five_b".
class Stage9 : public Stage<Stage9> {
public:
    static constexpr float kSeconds = 5;

    engine::Ref<engine::Object> one, two, there, four, five;  // shown as each pair is found
    engine::Ref<engine::Object> yes;                          // the tick
    engine::Ref<engine::Object> rong;                         // the cross
    engine::Ref<engine::Text> txt;                            // the clock
    int num = 0;                                              // matches found
    float time = kSeconds;                                    // seconds left
    std::string path = "Scenes/GameStage/";
    bool once = true;                      // never cleared
    bool over = false;                     // a verdict has been reached
    std::map<std::string, int> StageNine;  // card name → pair number

    static constexpr Verdicts<Stage9> kVerdicts{.tick = &Stage9::yes,
                                                .cross = &Stage9::rong,
                                                .passDelay = 1.5f,
                                                .wrong = "Loser",
                                                .wrongDelay = 1,
                                                .count = WrongCount::Never,
                                                .then = AfterWrong::Restart};

    void Start() override;
    void Update() override;
    void AfterPass() { StageMoudel::Reset(); }
    void ResetAfterWrong();

    // The pair number of a card, 0 for a name that is no card.
    int PairOf(const std::string& card) const;
    // Whether the card's pair has been found (its picture shows).
    bool IsFound(const std::string& card) const;

private:
    engine::Object* PictureOf(int pair) const;
};

// On each card of the first implementation: a tap takes the first or the second pick. Tapping
// the picked card again, or a card of a pair already found, picks nothing.
class StageCommen : public engine::Component {
public:
    void Btn();
};

// Stage 9, second implementation: the same cards, with a clock that starts at the first pick
// and ticks once a second. Five pairs pass; a wrong pair (counted) or the clock reaching zero
// (not counted) hides the found pairs again, without a reload. Its marks are images of its
// own, popped with the contract's AnnouncePass / AnnounceWrong; the base runs the steps.
class Stage9Chongxie : public Stage<Stage9Chongxie> {
public:
    static constexpr int kSeconds = 5;

    // The faces shown on found cards, named by pair; a reset hides them again.
    std::vector<engine::Ref<engine::Image>> images = std::vector<engine::Ref<engine::Image>>(5);
    engine::Ref<engine::Image> image1;  // the tick
    engine::Ref<engine::Image> image2;  // the cross
    int num = 0;                        // pairs found
    int numTime = kSeconds;             // seconds left
    engine::Ref<engine::Text> time;     // the clock
    bool Lock1 = true;                  // the next one-second tick may be scheduled
    bool Lock2 = false;                 // the clock runs
    engine::Ref<engine::Image> image3;  // the first pick, or nothing

    static constexpr Verdicts<Stage9Chongxie> kVerdicts{.count = WrongCount::Never};

    Stage9Chongxie();
    void Start() override;
    void FixedUpdate() override;
    void ResetAfterWrong();

    // A card's tap, with that card's face.
    void Enter(engine::Image* ima);

private:
    void ShowTime();
    void TimeChange();
    void Win();
};

// The second implementation's scene, registered under this name rather than a stage number.
inline constexpr const char* kStage9ChongxieScene = "Scenes/GameStage/9b";
void BuildStage9Chongxie(engine::Scene& scene);

}  // namespace stages
