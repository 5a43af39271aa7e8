#include <string>
#include <vector>

#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/051-100/stage_095.h"

using shell::ChallengeMain;
using stages::Stage95Main;

namespace {

class Stage95Play : public StagePlay {
protected:
    // One press that enters the coating `area` `entries` times: it starts on the coating and
    // goes out past its outer side and back in between, resting a few frames out there so the
    // physics sees the coin leave; the finger lifts on the coating.
    void Rub(const std::string& area, int entries) {
        const engine::Vec2 in = game->ScreenPoint(area);
        const float outward = in.x < 360 ? -1.0f : 1.0f;
        const engine::Vec2 out = in + engine::Vec2{outward * 175, 0};
        std::vector<engine::Vec2> path{in};
        for (int i = 1; i < entries; ++i) path.insert(path.end(), {out, out, out, in, in, in});
        game->driver().DragPath(path);
    }
    // A tap on the card's middle, clear of every coating.
    void TapCard() { game->driver().Tap(game->ScreenPoint("picture") + engine::Vec2{0, 50}); }

    Stage95Main* judge() { return Root<Stage95Main>(); }
};

}  // namespace

TEST_F(Stage95Play, RubbingACoatingUncoversAThingAndATapOnItPasses) {
    Enter(95);
    Rub("2", 6);
    game->Frames(2);
    EXPECT_TRUE(game->IsActive("thing2"));
    EXPECT_FALSE(game->IsActive("rong")) << "a lift after rubbing is no wrong try";
    ASSERT_TRUE(game->driver().Tap("thing2"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.6)) << "the pass follows half a second after the tick";
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// Each area uncovers its own thing; the area not named "1" to "3" feeds the fourth counter.
// Five entries in one press are not enough, and the counters start again after the lift.
TEST_F(Stage95Play, SixEntriesInOnePressUncoverTheAreasThingFiveDoNot) {
    Enter(95);
    for (int area = 1; area <= Stage95Main::kAreas; ++area) {
        SCOPED_TRACE(area);
        const std::string name = std::to_string(area);
        const std::string thing = "thing" + name;
        Rub(name, 5);
        game->Frames(2);
        EXPECT_FALSE(game->IsActive(thing));
        Rub(name, 6);
        game->Frames(2);
        EXPECT_TRUE(game->IsActive(thing));
        EXPECT_EQ(*judge()->Counters()[area - 1], 0) << "forgotten once the finger is up";
    }
    EXPECT_FALSE(game->IsActive("rong"));
}

// A lift on the card counts as a wrong try unless the press rubbed (more than two entries into
// one area); a rub is used up by its own lift. A wrong try covers every uncovered thing again.
TEST_F(Stage95Play, ALiftWithoutRubbingIsAWrongTryThatCoversEverythingAgain) {
    struct Case {
        const char* name;
        int entries;  // into "1" before the lift; 0: a tap on the card's middle
        bool wrong;
    };
    for (const Case& c : {Case{"a tap on the card", 0, true}, Case{"a tap on a coating", 1, true},
                          Case{"two entries", 2, true}, Case{"three entries", 3, false}}) {
        SCOPED_TRACE(c.name);
        Enter(95, core::PatternNumber::Challenge);
        Rub("3", 6);
        ASSERT_TRUE(game->StepUntil([&] { return game->IsActive("thing3"); }, 0.2));
        c.entries == 0 ? TapCard() : Rub("1", c.entries);
        game->Frames(2);
        EXPECT_EQ(game->IsActive("rong"), c.wrong);
        game->Seconds(0.85);
        EXPECT_EQ(ChallengeMain::Rongtime, c.wrong ? 1 : 0);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(game->IsActive("thing3"), !c.wrong);
        if (c.wrong) continue;
        TapCard();  // the rub was used up by its lift
        game->Frames(1);
        EXPECT_TRUE(game->IsActive("rong"));
        game->Seconds(0.85);
        EXPECT_EQ(ChallengeMain::Rongtime, 1);
        EXPECT_FALSE(game->IsActive("thing3"));
    }
}

// The coin rests in the card's middle while no finger is down, touching no coating.
TEST_F(Stage95Play, TheCoinFollowsTheHeldFingerAndRestsAtTheMiddle) {
    Enter(95);
    const engine::Vec2 at = game->ScreenPoint("1");
    game->driver().Press(at);
    game->Frames(2);
    EXPECT_LT(engine::Vec2::Distance(game->ScreenPoint("finger"), at), 1.0f);
    game->driver().Release(at);
    game->Frames(2);
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("finger"), {0, 0, 0}), 1e-3f);
    EXPECT_EQ(judge()->num1 + judge()->num2 + judge()->num3 + judge()->num4, 0);
}
