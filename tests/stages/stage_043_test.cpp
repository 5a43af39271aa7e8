/*
 * Plays stage 43, where nine differences can be tapped on either of two pictures. One tap shows
 * the ring on both pictures and raises the count once, and the ninth difference starts the pass. A
 * tap beside them is a wrong try, and every third one hides all rings and sets the count to 0,
 * while the challenge's own tally of wrong tries keeps growing.
 */
#include <array>
#include <string>

#include "engine/ui/image.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/001-050/stage_043.h"

using shell::ChallengeMain;
using stages::Stage43;

namespace {

// The object names without their "Ring" ending. The order matters to the first test, which leaves
// the last entry for the closing tap.
constexpr std::array<const char*, 9> kDifferences{"sun",    "star", "bird", "kite",     "tree",
                                                  "flower", "dog",  "ball", "butterfly"};

class Stage43Play : public StagePlay {
protected:
    // The ring of a difference on the first ("Button") or the second ("Button1") picture.
    static std::string Ring(const char* difference, bool second = false) {
        return std::string(second ? "Button1/" : "Button/") + difference + "Ring";
    }
    // Judged by the colour's alpha, because a ring that is not shown can still be found and
    // tapped. A missing object counts as not shown.
    bool Shown(const std::string& ring) {
        engine::Object* o = game->Find(ring);
        return o && o->GetComponent<engine::Image>()->color().a > 0;
    }
    int Found() { return Root<Stage43>()->num; }
    // A tap on the first picture's ground, clear of every difference.
    void TapBeside() { game->driver().Tap(game->ScreenPoint("picture1") + engine::Vec2{120, 60}); }
};

}  // namespace

TEST_F(Stage43Play, NineDifferencesFoundOnEitherPicturePass) {
    Enter(43);
    for (const char* d : kDifferences) EXPECT_FALSE(Shown(Ring(d))) << d;

    // Stops one short of the end, leaving "butterfly". Even indices tap the first picture and odd
    // ones the second: "sun" on the first, "star" on the second.
    for (size_t i = 0; i + 1 < kDifferences.size(); ++i) {
        ASSERT_TRUE(game->driver().Tap(Ring(kDifferences[i], /*second=*/i % 2 == 1)));
        EXPECT_TRUE(Shown(Ring(kDifferences[i]))) << "rings on both pictures";
        EXPECT_TRUE(Shown(Ring(kDifferences[i], true)));
    }
    EXPECT_EQ(Found(), 8);
    // A found difference again, or its twin on the other picture, does not count.
    ASSERT_TRUE(game->driver().Tap(Ring("sun")));
    ASSERT_TRUE(game->driver().Tap(Ring("sun", true)));
    EXPECT_EQ(Found(), 8);
    EXPECT_FALSE(game->IsActive("yes"));

    // Tapped on the second picture, so the ninth find is shown to count there too.
    ASSERT_TRUE(game->driver().Tap(Ring("butterfly", true)));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage43Play, EveryThirdWrongTapWipesTheRingsAndTheCount) {
    Enter(43, core::PatternNumber::Challenge);
    ASSERT_TRUE(game->driver().Tap(Ring("sun")));
    ASSERT_TRUE(game->driver().Tap(Ring("dog", true)));
    for (int wrong = 1; wrong <= 6; ++wrong) {
        SCOPED_TRACE(wrong);
        TapBeside();
        EXPECT_TRUE(game->IsActive("no"));
        // True for the third and sixth wrong taps, so the second wipe shows that the cycle of
        // three starts over.
        const bool wiped = wrong % 3 == 0;
        EXPECT_EQ(Shown(Ring("sun")), !wiped);
        EXPECT_EQ(Shown(Ring("dog")), !wiped);
        EXPECT_EQ(Shown(Ring("dog", true)), !wiped);
        EXPECT_EQ(Found(), wiped ? 0 : 2);
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("no"));
        EXPECT_EQ(ChallengeMain::Rongtime, wrong);
        // Finds the same two again, so that the next round also starts from a count of 2.
        if (wiped) {
            ASSERT_TRUE(game->driver().Tap(Ring("sun")));
            ASSERT_TRUE(game->driver().Tap(Ring("dog", true)));
        }
    }
    // The sixth wrong tap was a wipe, after which "sun" and "dog" were found again. Their taps
    // here add nothing, and the other seven bring the count from 2 to 9.
    for (const char* d : kDifferences) ASSERT_TRUE(game->driver().Tap(Ring(d)));
    EXPECT_EQ(Found(), 9);
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(ChallengeMain::Rongtime, 6);
}
