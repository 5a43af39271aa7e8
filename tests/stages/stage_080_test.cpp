#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "stages/051-100/stage_080.h"
#include "stages_080_084_fixture.h"

using stages::Stage80;

namespace {

class Stage80Play : public Stage80To84Play {
protected:
    static std::string Crack(int i) { return "lie" + std::to_string(i); }

    float Alpha(std::string_view query) {
        engine::Object* o = game->Find(query);
        return o ? o->GetComponent<engine::Image>()->color().a : -1;
    }
    int Showing() {
        int showing = 0;
        for (int i = 1; i <= Stage80::kCracks; ++i) showing += Alpha(Crack(i)) == 1 ? 1 : 0;
        return showing;
    }

    // One rub over cracks first..last, row by row, each row the other way from the one before.
    void Rub(int first = 1, int last = Stage80::kCracks) {
        std::vector<engine::Vec2> path;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column) {
                const int i = row * 5 + (row % 2 == 0 ? column : 4 - column) + 1;
                if (i >= first && i <= last) path.push_back(game->ScreenPoint(Crack(i)));
            }
        game->driver().DragPath(path);
    }

    // The handle dragged straight up by `pixels` (down when negative) and let go.
    void Lift(float pixels) {
        const engine::Vec2 from = game->ScreenPoint("bashou");
        game->driver().Drag(from, from + engine::Vec2{0, -pixels});
    }
};

}  // namespace

// Lifted above 0.12 units the handle passes, with cracks showing or not, and goes back to its
// place; a smaller lift or a pull downwards only goes back.
TEST_F(Stage80Play, TheHandleLiftedAboveTheLimitPassesAndAlwaysGoesBack) {
    struct Case {
        float pixels;
        bool passes;
    };
    for (const Case& c : {Case{100, true}, Case{14, true}, Case{11, false}, Case{-60, false}}) {
        SCOPED_TRACE(c.pixels);
        Enter(80);
        Rub(1, 3);
        const engine::Vec3 home = game->WorldPosition("bashou");
        Lift(c.pixels);
        EXPECT_TRUE(stages::SamePosition(game->WorldPosition("bashou"), home));
        EXPECT_EQ(game->IsActive("yes"), c.passes);
        EXPECT_EQ(game->IsActive("xiaocou"), c.passes);
        EXPECT_EQ(game->IsActive("image3"), c.passes);
        EXPECT_EQ(UntilPassDialog(1.2), c.passes);
        EXPECT_EQ(Showing(), 3);
    }
}

// Every crack rubbed out is a wrong try, counted in the challenge: the cross shows at the
// twentieth, and 0.8 s later every crack is hidden again, the cover itself still showing,
// and the next twenty fail again.
TEST_F(Stage80Play, AllTwentyCracksShowingIsAWrongTryThatHidesThem) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        SCOPED_TRACE(mode == Mode::Challenge ? "challenge" : "puzzle");
        Enter(80, mode);
        Rub(1, Stage80::kCracks - 1);
        EXPECT_FALSE(game->IsActive("rong"));
        Rub(Stage80::kCracks, Stage80::kCracks);
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(Showing(), Stage80::kCracks);
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(Showing(), 0);
        EXPECT_EQ(Alpha(Stage80::kSurface), 1);
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);

        Rub();
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_FALSE(game->IsActive("yes"));
    }
}

// A crack that shows already counts nothing when the finger passes it again.
TEST_F(Stage80Play, ACrackShowingCountsOnce) {
    Enter(80);
    for (int rub = 0; rub < 3; ++rub) Rub(1, 5);
    Rub(1, 12);
    EXPECT_EQ(Root<Stage80>()->num, 12);
    EXPECT_EQ(Showing(), 12);
    EXPECT_FALSE(game->IsActive("rong"));
}

// Without its cover, the stage keeps the twenty empty entries it was made with and finds no
// cover to show again: a fail then hides nothing and the stage stays playable.
TEST_F(Stage80Play, WithoutTheCoverTheWrongTryHidesNothingAndGoesOn) {
    Enter(80);
    engine::Object* cover = game->Find(Stage80::kSurface);
    ASSERT_NE(cover, nullptr);
    cover->SetActive(false);
    Stage80* stage = Root<Stage80>();
    stage->images.assign(Stage80::kCracks, nullptr);
    stage->num = Stage80::kCracks;
    game->Frames(1);
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_TRUE(stage->Lock);
    Lift(100);
    EXPECT_TRUE(UntilPassDialog(1.2));
}
