/*
 * Plays two forms of the same puzzle, in which four zeros in the picture and a counter standing at
 * "00" are marked and then confirmed with "ok". Sta35 is the form a plain Enter gives;
 * EnterStage35 puts Stage35 in its place. Both share the helpers for tapping, pressing the counter
 * and counting marks. They differ in judging mistakes: the first counts a wrong try after a
 * second, the other at once, and "ok" with four marks is wrong only in the first.
 */
#include "stages/001-050/stage_035.h"

#include <array>

#include "engine/engine.h"
#include "shell/base/scene_names.h"
#include "stages_031_035_fixture.h"

using stages::Sta35;
using stages::Stage35;

namespace {

// The fifth zero, the counter, is left out because it counts only while it shows "00".
constexpr std::array<const char*, 4> kPictureZeros{"donut", "egg", "tyre", "ring"};

class Stage35Play : public Stages31To35 {
protected:
    // The other form, entered as stage 35.
    void EnterStage35(Mode mode) {
        // The callback registers the other builder under stage 35's scene name, so that entering
        // stage 35 builds that form.
        EnterWith(35, mode, [] {
            engine::Engine::Get().scenes().Register(shell::StageScene(35), stages::BuildStage35);
        });
    }
    // A failed ASSERT_TRUE leaves only this helper: the failure is reported with its query, but
    // the calling test runs on.
    void Tap(const char* query) { ASSERT_TRUE(game->driver().Tap(query)) << query; }
    void TapPictureZeros() {
        for (const char* zero : kPictureZeros) Tap(zero);
    }
    // Taps the counter button `times` times and answers what the display shows.
    std::string Press(const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) Tap(button);
        return game->TextOf("counter/text");
    }
    int MarksShown() {
        int shown = 0;
        // IsActive adds 0 or 1, so the sum is the number of marks visible from "mark1" to "mark5".
        for (int i = 1; i <= 5; ++i) shown += game->IsActive("mark" + std::to_string(i));
        return shown;
    }
};

}  // namespace

// ---- the stage's own form

TEST_F(Stage35Play, FourZerosInThePictureAndTheCounterAtZeroPass) {
    Enter(35);
    ASSERT_NE(Root<Sta35>(), nullptr);
    EXPECT_EQ(game->TextOf("counter/text"), "00");
    Tap("donut");
    Tap("donut");  // marked once, counted once
    EXPECT_EQ(Root<Sta35>()->number, 1);
    Tap("egg");
    Tap("tyre");
    Tap("ring");
    // Away from "00" the counter is no zero.
    EXPECT_EQ(Press("plus1"), "01");
    Tap("counter");
    EXPECT_EQ(MarksShown(), 4);
    EXPECT_EQ(Press("minus1"), "00");
    Tap("counter");
    EXPECT_EQ(MarksShown(), 5);
    EXPECT_EQ(Root<Sta35>()->number, 5);

    Tap("ok");
    EXPECT_TRUE(game->IsActive("yes"));
    // The tick shown, the counter keeps still.
    EXPECT_EQ(Press("plus1"), "00");
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage35Play, TheCounterStopsAtZeroAndAtNinetyNine) {
    Enter(35);
    struct Case {
        const char* button;
        int times;
        const char* shows;
    };
    // Each row goes on from the display the last one left: 03 plus nine tens is 93, and one more
    // ten stops at 99. The final 89 shows that the surplus is dropped, since a hidden 103 would
    // give 93.
    const Case cases[] = {
        {"minus1", 1, "00"}, {"minus10", 1, "00"}, {"plus1", 3, "03"},   {"plus10", 9, "93"},
        {"plus10", 1, "99"}, {"plus1", 1, "99"},   {"minus10", 1, "89"},
    };
    for (const Case& c : cases) EXPECT_EQ(Press(c.button, c.times), c.shows) << c.button;
}

TEST_F(Stage35Play, AConfirmTooSoonOrATapBesideIsAWrongTryThatForgetsTheFinds) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        Enter(35, mode);
        TapPictureZeros();
        Press("plus1");
        Tap("ok");
        EXPECT_TRUE(game->IsActive("rong"));
        // The cross lasts a second here: at 0.85 s it is still up and nothing is counted, at 1.05
        // s it is gone.
        game->Seconds(0.85);
        EXPECT_TRUE(game->IsActive("rong")) << "a second before it goes";
        EXPECT_EQ(Rongtime(), 0);
        game->Seconds(0.2);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
        EXPECT_EQ(MarksShown(), 0);
        EXPECT_EQ(Root<Sta35>()->number, 0);
        EXPECT_EQ(game->TextOf("counter/text"), "01") << "the counter stays";

        Tap("book");  // no zero: a tap on the picture beside them
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(1.05);
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 2 : 0);
        EXPECT_FALSE(PassDialogOpen());
    }
}

// ---- the other form

TEST_F(Stage35Play, TheOtherFormsCounterAddsItsAmountSoZeroCanComeBack) {
    EnterStage35(Mode::Puzzle);
    ASSERT_NE(Root<Stage35>(), nullptr);
    EXPECT_EQ(Press("plus10"), "10");
    EXPECT_EQ(Press("minus1"), "09");
    // 9 less 10 stops at "00" instead of going below, so the counter can still be marked as a
    // zero.
    EXPECT_EQ(Press("minus10"), "00");
    TapPictureZeros();
    Tap("ok");  // four marks: nothing
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    Tap("counter");
    EXPECT_EQ(MarksShown(), 5);
    Tap("ok");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage35Play, TheOtherFormCountsATapBesideAtOnceAndHidesTheMarks) {
    EnterStage35(Mode::Challenge);
    Tap("donut");
    Tap("picture");
    EXPECT_EQ(Rongtime(), 1) << "counted with the cross";
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(MarksShown(), 0);
    EXPECT_EQ(Rongtime(), 1);
}
