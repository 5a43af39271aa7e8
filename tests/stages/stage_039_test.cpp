/*
 * Plays stage 39 by tilting the phone and checking which pancake picture shows. The first toss
 * swaps image1 for image2, and the next one that counts swaps image2 for image3 and starts the
 * pass.
 */
#include <array>

#include "engine/gestures.h"
#include "engine/math.h"
#include "stage_play.h"

namespace {

// Exactly the threshold: 1.2 counts as a toss, 1.19 does not.
constexpr engine::Vec3 kTossed{0, 1.2f, 0};

class Stage39Play : public StagePlay {
protected:
    // A toss: one frame at the threshold, then upright again.
    void Toss() {
        game->driver().Tilt(kTossed);
        // Without the return the tilt would last, and a tilt held for over two seconds counts as
        // another toss.
        game->driver().Tilt(engine::gestures::kUpright);
    }
    // Which of the three pancake pictures show.
    std::array<bool, 3> Pictures() {
        return {game->IsActive("image1"), game->IsActive("image2"), game->IsActive("image3")};
    }
};

using Shown = std::array<bool, 3>;

}  // namespace

TEST_F(Stage39Play, TwoTossesTwoSecondsApartCookBothSidesAndPass) {
    Enter(39);
    EXPECT_EQ(Pictures(), (Shown{true, false, false}));
    game->driver().Tilt({0, 1.19f, 0});
    game->Seconds(0.5);
    EXPECT_EQ(Pictures(), (Shown{true, false, false})) << "just below the threshold";

    Toss();
    EXPECT_EQ(Pictures(), (Shown{false, true, false}));
    game->Seconds(1.5);
    Toss();  // too soon: ignored
    EXPECT_EQ(Pictures(), (Shown{false, true, false}));
    EXPECT_FALSE(game->IsActive("image4"));

    // 2.1 s after the first toss but only 0.6 s after the ignored one, so an ignored toss does not
    // start the wait again.
    game->Seconds(0.6);
    Toss();
    EXPECT_EQ(Pictures(), (Shown{false, false, true}));
    EXPECT_TRUE(game->IsActive("image4"));
    game->Seconds(0.9);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.2));
}

TEST_F(Stage39Play, ThePhoneHeldOverForMoreThanTwoSecondsCountsAsTheSecondToss) {
    Enter(39);
    game->driver().Tilt(kTossed);
    EXPECT_EQ(Pictures(), (Shown{false, true, false}));
    // 1.9 s is still too early; the 0.2 s that follow cross the two seconds with no new tilt.
    game->Seconds(1.9);
    EXPECT_FALSE(game->IsActive("image4"));
    game->Seconds(0.2);
    EXPECT_EQ(Pictures(), (Shown{false, false, true}));
    EXPECT_TRUE(game->IsActive("image4"));
    EXPECT_TRUE(UntilPassDialog(1.1));
}
