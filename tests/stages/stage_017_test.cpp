#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/render/animator.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "shell/base/scene_names.h"
#include "stage_play.h"
#include "stages/001-050/stage_017.h"

using stages::Stage17Com;
using stages::Stage17Comment;
using stages::Stage17Main;
using stages::Stage17Moudel;

namespace {

constexpr const char* kStartRow = "rhzhhzhrzhrrhrr";

std::string Joined(const std::vector<std::string>& row) {
    std::string out;
    for (const std::string& s : row) out += s;
    return out;
}

// Stage 17 with its moving tiles, or the fixed tiles of "Scenes/GameStage/17b" put in its
// place in the play scene.
class Stage17Play : public StagePlay {
protected:
    void EnterFixedRow() {
        Enter(17);
        engine::SceneManager& scenes = engine::Engine::Get().scenes();
        scenes.UnloadScene(shell::StageScene(17));
        scenes.LoadScene(stages::kStage17bScene, engine::LoadMode::Additive);
        ASSERT_TRUE(
            game->StepUntil([this] { return game->IsSceneLoaded(stages::kStage17bScene); }));
        game->Frames(2);
    }

    Stage17Main* Row() {
        engine::Object* row = game->Find("pai");
        return row ? row->GetComponent<Stage17Main>() : nullptr;
    }
    std::vector<Stage17Com*> Tiles() {
        Stage17Main* row = Row();
        return row ? row->Tiles() : std::vector<Stage17Com*>{};
    }
    // The kinds of the moving tiles in row order.
    std::string Kinds() {
        std::string out;
        for (Stage17Com* tile : Tiles()) out += tile->ID;
        return out;
    }
    // Whether every moving tile sits on its place and shows its own kind.
    bool RowInOrder() {
        Stage17Main* row = Row();
        std::vector<Stage17Com*> tiles = Tiles();
        for (size_t i = 0; i < tiles.size(); ++i) {
            const engine::Object* o = tiles[i]->gameObject();
            if (engine::Vec3::Distance(o->transform().position(), row->vect[i]) > 1e-4f)
                return false;
            if (PictureOf(o) != Stage17Com::SpriteOf(tiles[i]->ID)) return false;
        }
        return true;
    }
    static std::string PictureOf(const engine::Object* o);

    engine::Vec2 PlacePoint(int place) { return ScreenOf(Row()->vect[place]); }
    // Drags the tile at `from` onto the tile at `to`, as a finger would, resting there a
    // moment before it lifts.
    void Swap(int from, int to) { DragOnto(PlacePoint(from), PlacePoint(to)); }
    void DragOnto(engine::Vec2 from, engine::Vec2 to) {
        game->driver().DragPath({from, to, to, to});
    }
    int Vanishing() {
        int n = 0;
        for (Stage17Com* tile : Tiles())
            if (tile->gameObject()->GetComponent<engine::Animator>()->currentState() == "play") ++n;
        return n;
    }

    // The fixed row's tile at a place.
    engine::Object* FixedTile(int place) {
        engine::Object* row = game->Find("pai");
        return row && place < row->childCount() ? row->GetChild(place) : nullptr;
    }
    engine::Vec2 FixedPoint(int place) { return game->driver().ScreenPoint(*FixedTile(place)); }
};

}  // namespace

std::string Stage17Play::PictureOf(const engine::Object* o) {
    auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
    return image && image->activeSprite() ? image->activeSprite()->path : "";
}

TEST_F(Stage17Play, ClearingTheRowInFiveRunsTidiesTheDeskAndPasses) {
    Enter(17);
    ASSERT_EQ(Kinds(), kStartRow);
    ASSERT_TRUE(RowInOrder());

    Swap(1, 2);  // h z → z h: "hhh" vanishes a second later
    EXPECT_EQ(Vanishing(), 3);
    game->Seconds(1.1);
    EXPECT_EQ(Kinds(), "rzzhrzhrrhrr");
    EXPECT_TRUE(RowInOrder()) << "the row closes up toward the first place";

    Swap(3, 5);
    game->Seconds(1.1);
    EXPECT_EQ(Kinds(), "rrhhrrhrr");
    EXPECT_EQ(Stage17Moudel::xiao, 2);

    // "rrr" vanishes, then the "hhh" and "rrr" that the closing row forms, one second apart.
    Swap(1, 3);
    EXPECT_EQ(Stage17Moudel::xiao, 3);
    game->Seconds(1.1);
    EXPECT_EQ(Kinds(), "rhhhrr");
    EXPECT_EQ(Vanishing(), 3);
    game->Seconds(1.0);
    EXPECT_EQ(Kinds(), "rrr");
    EXPECT_EQ(Vanishing(), 3);
    EXPECT_EQ(Stage17Moudel::xiao, 0) << "the fifth run was found; the tidying has begun";
    EXPECT_FALSE(game->IsActive("yes"));
    ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("yes"); }, 1.2));
    EXPECT_EQ(Kinds(), "");
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    EXPECT_EQ(game->TextOf("text"), "这下好多了");
    EXPECT_EQ(game->SpriteOf("image"), "Stage17/k");
    EXPECT_TRUE(game->IsActive("obj"));
    EXPECT_FALSE(PassDialogOpen());

    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Stage17Moudel::xiao, 0);
    EXPECT_EQ(Joined(Stage17Moudel::posn), kStartRow);
}

TEST_F(Stage17Play, TwoRunsOfOneSwapVanishTogether) {
    Enter(17);
    Swap(1, 2);
    game->Seconds(1.1);
    Swap(3, 5);
    game->Seconds(1.1);
    ASSERT_EQ(Kinds(), "rrhhrrhrr");
    Swap(1, 6);  // r h h h r r r r r
    EXPECT_EQ(Vanishing(), 6);
    EXPECT_EQ(Stage17Moudel::xiao, 4);
    game->Seconds(1.1);
    EXPECT_EQ(Kinds(), "rrr") << "the closing row forms the last run";
    EXPECT_TRUE(UntilPassDialog(3.5));
}

TEST_F(Stage17Play, ASwapWithoutARunIsUndoneAndALoneReleaseGoesHome) {
    struct Case {
        const char* what;
        int from, to;
    };
    const Case cases[] = {
        {"onto another kind, no run", 0, 1},
        {"onto the same kind", 3, 4},
        {"far along the row, no run", 2, 13},
    };
    Enter(17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Swap(c.from, c.to);
        EXPECT_EQ(Vanishing(), 0);
        EXPECT_EQ(Kinds(), kStartRow);
        EXPECT_TRUE(RowInOrder());
    }
    // Released over the empty ground below the row, touching nothing.
    const engine::Vec2 below = PlacePoint(12) + engine::Vec2{0, 200};
    game->driver().Drag(PlacePoint(12), below);
    EXPECT_EQ(Kinds(), kStartRow);
    EXPECT_TRUE(RowInOrder());
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_EQ(game->SoundsStarted("fail"), 0) << "the stage has no wrong outcome";
}

TEST_F(Stage17Play, TheLastTileTouchedIsSwappedEvenAfterTheContactEnded) {
    Enter(17);
    // Over its neighbour and on down to the empty ground.
    const engine::Vec2 away = PlacePoint(2) + engine::Vec2{0, -200};
    game->driver().DragPath({PlacePoint(1), PlacePoint(2), away});
    game->Seconds(1.1);
    EXPECT_EQ(Kinds(), "rzzhrzhrrhrr");
}

TEST_F(Stage17Play, APressWithASecondFingerDownMovesNothing) {
    Enter(17);
    engine::Input& input = engine::Engine::Get().input();
    input.PointerDown(1, {360, 100});
    game->Frames(1);
    Swap(1, 2);
    EXPECT_EQ(Kinds(), kStartRow);
    EXPECT_TRUE(RowInOrder());
    input.PointerUp(1, {360, 100});
    game->Frames(1);
    Swap(1, 2);
    EXPECT_EQ(Vanishing(), 3) << "one finger again: the swap counts";
}

TEST_F(Stage17Play, WhileARunVanishesThePressesAreRefused) {
    Enter(17);
    Swap(1, 2);
    Swap(3, 5);  // a tile of the vanishing run: refused
    EXPECT_EQ(Kinds(), "rzhhhzhrzhrrhrr");
    game->Seconds(1.1);
    EXPECT_EQ(Kinds(), "rzzhrzhrrhrr");
    EXPECT_TRUE(RowInOrder());
    Swap(3, 5);
    EXPECT_EQ(Vanishing(), 3) << "the check is over: swaps count again";
}

// The fixed tiles: each release exchanges two places once, repaints the row and judges it.
TEST_F(Stage17Play, TheFixedRowPassesOnceEachReleaseRepaintsAndJudgesIt) {
    EnterFixedRow();
    ASSERT_EQ(Joined(Stage17Moudel::posn), kStartRow);
    const auto drag = [this](int from, int to) {
        DragOnto(FixedPoint(from), FixedPoint(to));
        game->Frames(1);
    };
    drag(1, 2);
    EXPECT_EQ(Joined(Stage17Moudel::posn), "rzzhrzhrrhrrkkk");
    EXPECT_EQ(PictureOf(FixedTile(1)->GetChild(0)), "Stage17/z");
    EXPECT_FALSE(FixedTile(12)->activeSelf()) << "emptied places are hidden";
    EXPECT_EQ(game->driver().ScreenPoint(*FixedTile(1)), FixedPoint(1));

    drag(3, 5);
    EXPECT_EQ(Joined(Stage17Moudel::posn), "rrhhrrhrrkkkkkk");
    // The dragged tile's first check scanned five times; this second one scans once, so the
    // run that closing up forms stays until the next release.
    drag(1, 3);
    EXPECT_EQ(Joined(Stage17Moudel::posn), "rhhhrrkkkkkkkkk");
    EXPECT_EQ(Stage17Moudel::xiao, 3);
    // A tap on a tile that touched nothing yet: no exchange, but the row is judged again.
    game->driver().Tap(FixedPoint(0));
    game->Frames(1);
    EXPECT_EQ(Joined(Stage17Moudel::posn), "kkkkkkkkkkkkkkk");
    EXPECT_FALSE(FixedTile(0)->activeSelf());

    ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("yes"); }, 1.2));
    EXPECT_EQ(game->TextOf("text"), "这下好多了");
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Joined(Stage17Moudel::posn), kStartRow);
    EXPECT_EQ(Stage17Moudel::xiao, 0);
}

TEST_F(Stage17Play, AFixedRowLeftInTheMiddleComesBackAsItWasLeft) {
    EnterFixedRow();
    DragOnto(FixedPoint(1), FixedPoint(2));
    game->Frames(1);
    ASSERT_EQ(Joined(Stage17Moudel::posn), "rzzhrzhrrhrrkkk");
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    scenes.UnloadScene(stages::kStage17bScene);
    scenes.LoadScene(stages::kStage17bScene, engine::LoadMode::Additive);
    game->Frames(3);
    ASSERT_TRUE(game->IsSceneLoaded(stages::kStage17bScene));
    EXPECT_EQ(PictureOf(FixedTile(2)->GetChild(0)), "Stage17/z");
    EXPECT_FALSE(FixedTile(14)->activeSelf());
    EXPECT_TRUE(FixedTile(11)->activeSelf());
}

// The desktop's Ctrl + drag puts a second finger on the tile being dragged and lifts both in
// the frame the button comes up: the tile stops following the pointer.
TEST_F(StagePlay, BothFingersLiftedInOneFrameEndTheDrag) {
    Enter(17);
    game->Frames(10);
    engine::Object* row = game->Find("pai");
    ASSERT_NE(row, nullptr);
    stages::Stage17Com* tile = row->GetComponent<stages::Stage17Main>()->Tiles()[0];
    engine::Input& in = engine::Engine::Get().input();
    const engine::Vec2 p = driver::ToEngine(game->driver().ScreenPoint(*tile->gameObject()));
    in.PointerDown(0, p);
    game->Frames(1);
    ASSERT_TRUE(tile->Lock1);
    in.PointerDown(1, p - engine::Vec2{10, 0});  // on the same tile
    game->Frames(1);
    in.PointerMove(0, p + engine::Vec2{60, 0});
    in.PointerMove(1, p - engine::Vec2{60, 0});
    game->Frames(1);
    in.PointerUp(1, p - engine::Vec2{60, 0});
    in.PointerUp(0, p + engine::Vec2{60, 0});
    game->Frames(2);
    EXPECT_FALSE(tile->Lock1);
}
