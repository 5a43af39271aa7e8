#include "stages/101-147/stage_132.h"
#include "stages_132_136_fixture.h"

using stages::Stage132;

namespace {

// Canvas pixels of the scene: the finish line's upper and lower halves, and the runners.
constexpr engine::Vec2 kUpperHalf{200, 0};
constexpr engine::Vec2 kLowerHalf{200, -400};
constexpr engine::Vec2 kRabbit{-280, -30};
constexpr engine::Vec2 kTortoise{-160, -380};
constexpr double kCountdownSeconds = 3.5;

class Stage132Play : public Stages132To136 {
protected:
    // Grips the finish line at `from` and swings it by moving the finger to `to`, then lets go.
    void Swing(engine::Vec2 from, engine::Vec2 to) {
        game->driver().DragPath({AtCanvas(from), AtCanvas(to)});
    }
    float RabbitX() { return game->WorldPosition("tuzi").x; }
    int MarksShown() {
        int shown = 0;
        for (const char* mark : {"daojishi3", "daojishi2", "daojishi1", "daojishi0"})
            shown += game->IsActive(mark) ? 1 : 0;
        return shown;
    }
};

}  // namespace

// Turned about its bottom end towards the rabbit, the line meets the rabbit first.
TEST_F(Stage132Play, SwingingTheLineOntoTheRabbitPasses) {
    Enter(132);
    Swing(kUpperHalf, kRabbit);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Left alone, the tortoise (ahead) reaches the line first once the countdown has run: a wrong
// try that puts both runners back and counts down again; counted in the challenge only.
TEST_F(Stage132Play, TheTortoiseFirstIsAWrongTryThatRestartsTheRace) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        SCOPED_TRACE(mode == Mode::Challenge ? "challenge" : "puzzle");
        Enter(132, mode);
        const float rabbitStart = RabbitX();
        EXPECT_TRUE(game->IsActive("daojishi3"));
        game->Seconds(kCountdownSeconds - 0.1);
        EXPECT_FLOAT_EQ(RabbitX(), rabbitStart) << "nobody runs during the countdown";
        ASSERT_TRUE(game->StepUntil([&] { return game->IsActive("rong"); }, 3));
        EXPECT_GT(RabbitX(), rabbitStart);
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_FLOAT_EQ(RabbitX(), rabbitStart);
        EXPECT_TRUE(game->IsActive("daojishi3"));
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);

        Swing(kUpperHalf, kRabbit);
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}

// Swung during the countdown about its top end into the tortoise: a wrong try. The countdown
// that was running stops, so one mark shows at a time and the race starts a full countdown
// after the wrong try, once; the line is upright at its start until gripped again.
TEST_F(Stage132Play, AWrongTryDuringTheCountdownStartsOneCountdownOnly) {
    Enter(132);
    const float rabbitStart = RabbitX();
    const engine::Vec3 lineStart = game->WorldPosition("zhongdianxian");
    Swing(kLowerHalf, kTortoise);
    EXPECT_TRUE(game->IsActive("rong"));
    ASSERT_TRUE(game->StepUntil([&] { return !game->IsActive("rong"); }, 1));
    const engine::Vec3 line = game->WorldPosition("zhongdianxian");
    EXPECT_NEAR(engine::Vec3::Distance(line, lineStart), 0, 1e-4f);

    for (int frame = 0; frame < static_cast<int>(kCountdownSeconds * 60) - 6; ++frame) {
        game->Frames(1);
        ASSERT_LE(MarksShown(), 1);
        ASSERT_FLOAT_EQ(RabbitX(), rabbitStart) << "frame " << frame;
    }
    game->Seconds(0.3);
    EXPECT_GT(RabbitX(), rabbitStart);
}
