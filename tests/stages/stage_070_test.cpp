#include <string>
#include <vector>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/051-100/stage_070.h"

using shell::ChallengeMain;

namespace {

class Stage70Play : public StagePlay {
protected:
    // The four hollows named "1", in the tray's order.
    engine::Object* Hollow(int i) { return game->Find("dantuo")->GetChild(i); }

    // A finger pressed on the piece, carried to `to` in one movement and rested there a few
    // frames before it lifts: the piece touches only what lies at `to`.
    void DropAt(const std::string& piece, engine::Vec2 to) {
        ASSERT_TRUE(game->driver().Press(piece)) << piece;
        engine::Engine::Get().input().PointerMove(0, driver::ToEngine(to));
        game->Frames(3);
        game->driver().Release(to);
    }
    void DropOn(const std::string& piece, engine::Object* target) {
        ASSERT_NE(target, nullptr);
        DropAt(piece, game->driver().ScreenPoint(*target));
    }

    // Every piece at home and shown, every target empty.
    void ExpectAllBack(const std::vector<engine::Vec3>& homes) {
        const std::vector<std::string> pieces{"timu", "egg1", "egg2", "egg3", "egg4"};
        for (size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(pieces[i]);
            ASSERT_TRUE(game->IsActive(pieces[i]));
            EXPECT_LT(engine::Vec3::Distance(game->WorldPosition(pieces[i]), homes[i]), 1e-3f);
        }
        EXPECT_FALSE(game->IsActive("filled"));
    }
    std::vector<engine::Vec3> Homes() {
        std::vector<engine::Vec3> homes;
        for (const char* piece : {"timu", "egg1", "egg2", "egg3", "egg4"})
            homes.push_back(game->WorldPosition(piece));
        return homes;
    }

    void Solve() {
        for (int i = 0; i < 4; ++i) DropOn("egg" + std::to_string(i + 1), Hollow(i));
        DropOn("timu", game->Find("xiaoming"));
    }
};

}  // namespace

// The eggs alone do not pass: the question card is the fifth piece, and it goes to the boy.
TEST_F(Stage70Play, TheEggsInTheTrayAndTheQuestionToTheBoyPass) {
    Enter(70);
    for (int i = 0; i < 4; ++i) {
        const std::string egg = "egg" + std::to_string(i + 1);
        DropOn(egg, Hollow(i));
        EXPECT_FALSE(game->IsActive(egg));
        EXPECT_TRUE(Hollow(i)->GetChild(0)->activeSelf());
    }
    game->Seconds(1.5);
    EXPECT_FALSE(game->IsActive("yes"));
    DropOn("timu", game->Find("xiaoming"));
    game->Frames(1);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// Each wrong drop shows the cross and puts everything back at once, the card included even when
// it had been placed; the try counts in the challenge after 0.5 s, and the stage still passes.
TEST_F(Stage70Play, AWrongDropPutsEverythingBackAndCounts) {
    struct Case {
        const char* name;
        bool cardPlacedFirst;
        const char* piece;
        int hollow;  // -1: the boy; -2: the second egg
    };
    for (const Case& c : {Case{"an egg on the boy", false, "egg1", -1},
                          Case{"the card in a hollow", false, "timu", 0},
                          Case{"an egg in a filled hollow", true, "egg2", 0},
                          Case{"an egg on another egg", true, "egg3", -2}}) {
        SCOPED_TRACE(c.name);
        Enter(70, core::PatternNumber::Challenge);
        const std::vector<engine::Vec3> homes = Homes();
        if (c.cardPlacedFirst) {
            DropOn("timu", game->Find("xiaoming"));
            DropOn("egg1", Hollow(0));
            ASSERT_FALSE(game->IsActive("timu"));
        }
        engine::Object* target = c.hollow == -1   ? game->Find("xiaoming")
                                 : c.hollow == -2 ? game->Find("egg2")
                                                  : Hollow(c.hollow);
        DropOn(c.piece, target);
        game->Frames(1);
        EXPECT_TRUE(game->IsActive("rong"));
        ExpectAllBack(homes);
        EXPECT_EQ(ChallengeMain::Rongtime, 0);
        game->Seconds(0.5);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(ChallengeMain::Rongtime, 1);

        Solve();
        EXPECT_TRUE(UntilPassDialog(1.2));
        EXPECT_EQ(ChallengeMain::Rongtime, 1);
    }
}

TEST_F(Stage70Play, ALetGoOnNothingCostsNothingAndThePieceGoesHome) {
    Enter(70, core::PatternNumber::Challenge);
    const std::vector<engine::Vec3> homes = Homes();
    DropAt("egg3", {160, 840});  // beside the boy, under his feet
    DropAt("timu", {260, 970});  // between the tray and the eggs
    game->Seconds(1);
    EXPECT_FALSE(game->IsActive("rong"));
    ExpectAllBack(homes);
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
}
