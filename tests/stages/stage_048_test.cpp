/*
 * Plays stage 48, where a cloth dragged over two marks wipes them and the third goes once the
 * flowerpot is moved off it. The pass starts when all three are gone. A plain tap turns a tile
 * instead of moving it.
 */
#include <cmath>
#include <string_view>

#include "stages_046_050_fixture.h"

namespace {

class Stage48Play : public Stage46To50Play {
protected:
    // Carries a tile onto the object, rests there, and carries it on to an empty spot.
    void WipeOver(std::string_view tile, std::string_view mark, engine::Vec2 away) {
        // The object positions are read when the call is made, so a second wipe starts from
        // wherever the first one left the tile.
        game->driver().DragPath({game->ScreenPoint(tile), game->ScreenPoint(mark), away});
    }
    // The tile's turn about z, in 0 .. 360 degrees.
    float Turn(std::string_view tile) {
        const float z = game->Find(tile)->transform().localEulerAngles().z;
        // The second fmod is for negative angles: -90 stays -90, becomes 270 with 360 added, and
        // stays 270. For 90 the sum 450 comes back to 90.
        return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
    }
    static constexpr engine::Vec2 kLeftEmpty{110, 890};
    static constexpr engine::Vec2 kMiddleEmpty{360, 1000};
};

}  // namespace

TEST_F(Stage48Play, TheTwoMarksWipedAndThePotMovedOffTheThirdPass) {
    Enter(48);
    WipeOver("mabu", "wuzi1", kLeftEmpty);
    EXPECT_FALSE(game->IsActive("wuzi1"));
    WipeOver("mabu", "wuzi2", kLeftEmpty);
    EXPECT_FALSE(game->IsActive("wuzi2"));
    EXPECT_TRUE(game->IsActive("wuzi3")) << "still under the pot";
    EXPECT_FALSE(game->IsActive("yes"));
    game->driver().Drag(game->ScreenPoint("huapen"), kMiddleEmpty);
    EXPECT_FALSE(game->IsActive("wuzi3"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage48Play, ATapTurnsATileAQuarterAndFourTapsTurnItBack) {
    Enter(48);
    for (float expected : {90.0f, 180.0f, 270.0f, 0.0f}) {
        ASSERT_TRUE(game->driver().Tap("huapen"));
        const float turn = Turn("huapen");
        // Takes the shorter way round the circle, so 359.995 against an expected 0 is off by
        // 0.005, not by 359.995.
        EXPECT_LT(std::min(std::abs(turn - expected), 360 - std::abs(turn - expected)), 0.01f)
            << turn;
    }
    EXPECT_TRUE(game->IsActive("wuzi3")) << "turning the pot on its mark wipes nothing";
}
