/*
 * Covers the two ways to light stage 107: raising the screen brightness, faked through the
 * engine's services, and dragging bulbs onto the lamp. The brightness tests set a value and then
 * step frames, since the stage notices the change as frames run. Lights that brightness has lit
 * stay lit, so a fresh Enter separates the cases.
 */
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/services.h"
#include "stage_play.h"
#include "stages/101-147/stage_107.h"

using stages::Stage107;

namespace {

class Stage107Play : public StagePlay {
protected:
    engine::Services& services() { return engine::Engine::Get().services(); }
    bool FirstPairLit() { return game->IsActive("zuodeng1") && game->IsActive("youdeng1"); }
};

}  // namespace

TEST_F(Stage107Play, TheBrightScreenLightsTheFirstPairAndATapOnThemPasses) {
    Enter(107);
    game->Frames(3);
    EXPECT_FALSE(FirstPairLit());
    services().SetBrightness(255);
    game->Frames(1);
    ASSERT_TRUE(FirstPairLit());
    ASSERT_TRUE(game->driver().Tap("zuodeng1"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage107Play, TheFirstLightsComeOnAtASettingOf231AndStayOn) {
    // 231 has to come last: the check below the loop lowers the brightness in the stage that this
    // pass leaves lit.
    for (auto [setting, lit] : {std::pair{230, false}, std::pair{231, true}}) {
        SCOPED_TRACE(setting);
        Enter(107);
        services().SetBrightness(setting);
        game->Frames(2);
        EXPECT_EQ(FirstPairLit(), lit);
    }
    services().SetBrightness(0);
    game->Frames(2);
    EXPECT_TRUE(FirstPairLit()) << "lowered again, the lights stay on";
}

TEST_F(Stage107Play, AFailedReadingLogsOnceAndCountsAsDark) {
    Enter(107);
    // The capture starts after Enter, so it counts what the failed readings log; five frames with
    // a single warning show that it isn't repeated per frame.
    engine::log::Capture log;
    services().SetBrightnessUnreadable();
    game->Frames(5);
    EXPECT_FALSE(FirstPairLit());
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1);
    EXPECT_TRUE(log.Contains("brightness cannot be read"));
    services().SetBrightness(240);
    game->Frames(1);
    EXPECT_TRUE(FirstPairLit());
}

TEST_F(Stage107Play, BulbsOnTheLampLightThePairsInTurnThenTheWholeRoom) {
    Enter(107);
    const engine::Vec2 elsewhere{360, 1180};
    game->driver().Drag(game->ScreenPoint("dengpao1"), elsewhere);
    game->Frames(2);
    EXPECT_FALSE(game->IsActive("zuodeng2")) << "a bulb dropped off the lamp lights nothing";
    const engine::Vec2 stayed = game->ScreenPoint("dengpao1");
    EXPECT_LT(engine::Vec2::Distance(stayed, elsewhere), 5) << "and stays where it was dropped";

    const char* lights[] = {"zuodeng2", "zuodeng3", "zuodeng4", "quanliang"};
    // Pass i drags bulb i + 1 and expects entry i, so dengpao4 brings up quanliang. dengpao1
    // starts from where it was dropped above, which shows that a stray bulb can be picked up
    // again.
    for (int i = 0; i < 4; ++i) {
        const std::string bulb = "dengpao" + std::to_string(i + 1);
        ASSERT_TRUE(game->driver().Drag(bulb, "deng")) << bulb;
        game->Frames(2);
        EXPECT_TRUE(game->IsActive(lights[i])) << bulb;
    }
    EXPECT_TRUE(game->IsActive("youdeng4"));
    const engine::Vec2 delivered = game->ScreenPoint("dengpao4");
    game->driver().Drag(delivered, elsewhere);
    EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint("dengpao4"), delivered), 5)
        << "a delivered bulb can no longer be dragged";
}
