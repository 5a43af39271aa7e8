#include "stages/001-050/stage_008.h"

#include "stages_006_010_fixture.h"

using stages::Moudel;
using stages::Stage8;

namespace {

class Stage8Test : public Stages6To10 {
protected:
    void TapTile(const char* character) {
        ASSERT_TRUE(game->driver().Tap(std::string("tile_") + character));
    }
    std::string Slot(const char* slot) { return stages::SlotText(game->Find(slot)); }
};

}  // namespace

TEST_F(Stage8Test, AWrongWordCountsAtOnceAndReloadsOnceThenTheDiamondPasses) {
    Enter(8, core::PatternNumber::Challenge);
    engine::Ref<Stage8> first = StageOn<Stage8>();
    TapTile("石");
    TapTile("钻");
    EXPECT_EQ(Slot("obj1"), "石");
    EXPECT_EQ(Slot("obj2"), "钻");
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);
    // Tiles tapped before the reload go into the slots again, but are not judged again.
    TapTile("金");
    TapTile("子");
    game->Frames(2);
    EXPECT_EQ(game->SoundsStarted("fail"), 1);
    ASSERT_TRUE(UntilReloaded(first));
    game->Seconds(0.5);
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_EQ(engine::FindAll("bg").size(), 1u);
    EXPECT_EQ(Slot("obj1"), "");

    TapTile("钻");
    TapTile("石");
    game->Seconds(0.15);
    EXPECT_FALSE(game->IsActive("yes"));  // the tick waits 0.2 s
    game->Seconds(0.1);
    EXPECT_TRUE(game->IsActive("yes"));
    ASSERT_TRUE(game->StepUntil([&] { return PassDialogOpen(); }, 1.1));
    EXPECT_TRUE(Moudel::set1 && Moudel::set2);
    EXPECT_EQ(Rongtime(), 1);
}

// A visit left with one tile in place leaves slot 1 marked taken. The next visit's first tile
// goes to slot 2, the empty slot 1 makes a wrong word, and the reload starts afresh.
TEST_F(Stage8Test, ASlotTakenInALeftVisitMakesOneWrongWordThenTheStagePlays) {
    Enter(8, core::PatternNumber::Challenge);
    TapTile("钻");
    RestartFromPause();
    EXPECT_FALSE(Moudel::set1);
    engine::Ref<Stage8> visit = StageOn<Stage8>();
    ASSERT_TRUE(visit);
    EXPECT_EQ(Slot("obj1"), "");

    TapTile("钻");
    EXPECT_EQ(Slot("obj2"), "钻");
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);
    ASSERT_TRUE(UntilReloaded(visit));

    TapTile("钻");
    TapTile("石");
    EXPECT_TRUE(game->StepUntil([&] { return PassDialogOpen(); }, 1.5));
}
