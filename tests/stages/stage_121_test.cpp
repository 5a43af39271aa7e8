#include <map>
#include <string>

#include "stages/101-147/stage_121.h"
#include "stages_119_122_fixture.h"

using stages::Stage121M;

namespace {

// Where the pieces start and where the targets of the same names stand.
const std::map<std::string, engine::Vec2> kStart{{"1", {-220, -330}}, {"2", {0, -330}}, {"3", {220, -330}}};
const std::map<std::string, engine::Vec2> kTarget{{"1", {200, 100}}, {"2", {-200, 100}}, {"3", {0, 100}}};

class Stage121Play : public Stages119To122 {
protected:
    static std::string Piece(const std::string& name) { return "pieces/" + name; }
    // Along the gap under the targets, then straight up: a piece dragged across another
    // target on its way loses the contact with its own when it leaves that one.
    bool DropOn(const std::string& piece, engine::Vec2 at) {
        const auto from = game->driver().PointOf(Piece(piece));
        if (!from) return false;
        game->driver().DragPath({*from, AtCanvas({CanvasOf(Piece(piece)).x, -120}),
                                 AtCanvas({at.x, -120}), AtCanvas(at)});
        return true;
    }
    void ExpectAt(const std::string& piece, engine::Vec2 at) {
        EXPECT_NEAR(CanvasOf(Piece(piece)).x, at.x, 0.5f) << piece;
        EXPECT_NEAR(CanvasOf(Piece(piece)).y, at.y, 0.5f) << piece;
    }
    int Placed() { return Root<Stage121M>() ? Root<Stage121M>()->num : -1; }
};

}  // namespace

// Each piece snaps onto its own target and stays; the duck shows only with "2"; the third
// placement passes, whichever piece it is.
TEST_F(Stage121Play, EachPieceOnItsOwnTargetPasses) {
    Enter(121);
    ASSERT_TRUE(DropOn("3", kTarget.at("3") + engine::Vec2{20, 20}));
    ExpectAt("3", kTarget.at("3"));
    EXPECT_FALSE(game->IsActive("yazi"));
    ASSERT_TRUE(DropOn("3", {0, -150}));
    ExpectAt("3", kTarget.at("3"));

    ASSERT_TRUE(DropOn("2", kTarget.at("2")));
    EXPECT_TRUE(game->IsActive("yazi"));
    EXPECT_FALSE(game->IsActive("yes"));
    ASSERT_TRUE(DropOn("1", kTarget.at("1")));
    EXPECT_EQ(Placed(), 3);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// Dropped on a target of another name, on another piece or on nothing, a piece goes home.
TEST_F(Stage121Play, APieceDroppedAnywhereElseGoesHome) {
    Enter(121);
    const struct {
        const char* piece;
        engine::Vec2 at;
    } drops[] = {{"1", kTarget.at("2")}, {"2", kStart.at("3")}, {"3", {0, -100}}};
    for (const auto& d : drops) {
        ASSERT_TRUE(DropOn(d.piece, d.at));
        ExpectAt(d.piece, kStart.at(d.piece));
    }
    EXPECT_EQ(Placed(), 0);
    EXPECT_FALSE(game->IsActive("yazi"));
}
