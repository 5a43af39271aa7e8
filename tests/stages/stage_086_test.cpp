#include <functional>
#include <map>
#include <string>

#include "engine/object.h"
#include "stages/051-100/stage_086.h"
#include "stages/common/pointer_drag.h"
#include "stages_085_089_fixture.h"

namespace {

constexpr const char* kMouse = "1";
constexpr const char* kPieces[] = {"hua", "z", "kuaizi", "shaozi"};

class Stage86Play : public Stage85To89Play {
protected:
    std::map<std::string, engine::Vec3> Starts() {
        std::map<std::string, engine::Vec3> starts;
        for (const char* piece : kPieces) starts[piece] = game->WorldPosition(piece);
        return starts;
    }
    int MiceInTheBowl() {
        int mice = 0;
        for (engine::Object* mouse : engine::FindAll(kMouse))
            if (stages::SamePosition(mouse->transform().position(), game->WorldPosition("wan")))
                ++mice;
        return mice;
    }
    void CatchTheMice() {
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(DropOn(kMouse, "jiazi"));
        ASSERT_FALSE(game->IsActive(kMouse));
    }
};

}  // namespace

// Every mouse dragged into the trap is caught; the roll then put into the empty bowl passes.
TEST_F(Stage86Play, TheMiceCaughtTheRollInTheBowlPasses) {
    Enter(86);
    EXPECT_EQ(MiceInTheBowl(), 3);
    CatchTheMice();
    ASSERT_TRUE(DropOn("hua", "wan"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// The roll brought to mice still in the bowl, the dumpling in the empty bowl and a mouse
// touching a food far from the bowl each fail. The cross goes after 0.8 s with the wrong try
// uncounted in the challenge: the food and tableware are back where they started and the
// three mice sit in the bowl again, the caught one too; the bowl then judges afresh.
TEST_F(Stage86Play, AWrongTryPutsEverythingBackAndCountsNothing) {
    const std::map<std::string, std::function<void()>> tries{
        {"the roll onto the mice", [this] { ASSERT_TRUE(DropOn("hua", "wan")); }},
        {"the dumpling in the empty bowl",
         [this] {
             CatchTheMice();
             ASSERT_TRUE(DropOn("z", "wan"));
         }},
        {"a mouse on the dumpling",
         [this] {
             ASSERT_TRUE(DropOn(kMouse, "jiazi"));
             ASSERT_TRUE(DropOn(kMouse, "z"));
         }},
    };
    for (const auto& [name, wrongTry] : tries) {
        SCOPED_TRACE(name);
        Enter(86, Mode::Challenge);
        const auto starts = Starts();
        ASSERT_TRUE(game->driver().Press("kuaizi"));
        MoveFinger({360, 900});
        game->driver().Release({360, 900});
        wrongTry();
        EXPECT_TRUE(game->IsActive("no"));
        EXPECT_FALSE(game->IsActive("yes"));
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("no"));
        EXPECT_EQ(Rongtime(), 0);
        for (const auto& [piece, start] : starts)
            EXPECT_TRUE(stages::SamePosition(game->WorldPosition(piece), start)) << piece;
        EXPECT_EQ(MiceInTheBowl(), 3);

        CatchTheMice();
        ASSERT_TRUE(DropOn("hua", "wan"));
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}

// Only a mouse is caught: anything else named like one passes over the trap and stays.
TEST_F(Stage86Play, SomethingNamedLikeAMouseThatIsNotOneIsNotCaught) {
    Enter(86);
    engine::Object* spoon = game->Find("shaozi");
    ASSERT_NE(spoon, nullptr);
    spoon->SetName(kMouse);
    game->driver().Press(game->driver().ScreenPoint(*spoon));
    MoveFinger(game->ScreenPoint("jiazi"));
    game->driver().Release(game->ScreenPoint("jiazi"));
    EXPECT_TRUE(spoon->activeSelf());
    EXPECT_LT(
        engine::Vec2::Distance(game->driver().ScreenPoint(*spoon), game->ScreenPoint("jiazi")), 1);
    EXPECT_FALSE(game->IsActive("no"));
}
