/*
 * Taps tiles into the four slots of stage 18 and checks the verdict that the fourth tile brings on
 * the word they spell. A tile's place is read from its parent object, and a slot's state both from
 * the scene and from the static flags of MoudelStage18, where true means free. Those flags outlive
 * a scene, so the tests look at them again after a pass, a restart and a reload.
 */
#include <string>

#include "engine/object.h"
#include "stages/001-050/stage_018.h"
#include "stages_018_020_fixture.h"

using stages::MoudelStage18;

namespace {

class Stage18Play : public Stage18To20Play {
protected:
    // Gives an empty string for a missing tile as well as for one without a parent, so a
    // comparison with a slot name simply fails.
    std::string Parent(const std::string& tile) {
        engine::Object* o = game->Find(tile);
        return o && o->parent() ? o->parent()->name() : "";
    }
    // Both records must agree: no slot object holds a child, and the four flags read true. A
    // missing slot counts as not free, so the check cannot succeed while the scene lacks its
    // slots.
    bool SlotsFree() {
        for (const char* slot : {"slot1", "slot2", "slot3", "slot4"}) {
            engine::Object* o = game->Find(slot);
            if (!o || o->childCount() != 0) return false;
        }
        return MoudelStage18::set1 && MoudelStage18::set2 && MoudelStage18::set3 &&
               MoudelStage18::set4;
    }
};

}  // namespace

TEST_F(Stage18Play, KillingTheChickenToWarnTheMonkeyPasses) {
    Enter(18);
    ASSERT_TRUE(TapAll({"tile_杀", "tile_鸡", "tile_儆"}));
    EXPECT_EQ(Parent("tile_儆"), "slot3");
    // False means taken. Slots fill in tap order, so the third tile took slot3.
    EXPECT_FALSE(MoudelStage18::set3);
    ASSERT_TRUE(game->driver().Tap("tile_猴"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);

    // A fifth tile finds no free slot.
    ASSERT_TRUE(game->driver().Tap("tile_警"));
    EXPECT_EQ(Parent("tile_警"), "Stage18Canvas");
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
    EXPECT_TRUE(MoudelStage18::set1 && MoudelStage18::set2 && MoudelStage18::set3 &&
                MoudelStage18::set4);
}

// A visit left midway with two slots taken: the restarted stage starts with every slot free.
TEST_F(Stage18Play, ARestartFromThePauseDialogStartsWithEmptySlots) {
    Enter(18);
    ASSERT_TRUE(TapAll({"tile_杀", "tile_鸡"}));
    RestartFromPause();
    EXPECT_TRUE(SlotsFree());
    ASSERT_TRUE(game->driver().Tap("tile_儆"));
    // Landing in slot1 shows that the two slots taken before the restart no longer count.
    EXPECT_EQ(Parent("tile_儆"), "slot1");
}

TEST_F(Stage18Play, AWrongWordCountsAtOnceAndReloadsTheStageOnce) {
    struct Case {
        const char* what;
        std::initializer_list<std::string_view> taps;
    };
    const Case cases[] = {
        {"the right characters in another order", {"tile_鸡", "tile_杀", "tile_儆", "tile_猴"}},
        {"a look-alike", {"tile_杀", "tile_鸡", "tile_警", "tile_猴"}},
    };
    Enter(18, Mode::Challenge);
    int counted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The Ref reads false once its object is destroyed, which is how the reload is noticed
        // below.
        engine::Ref<engine::Object> before = game->Find("bg");
        ASSERT_TRUE(TapAll(c.taps));
        EXPECT_TRUE(game->IsActive("rong"));
        // The total survives the reload: 1 after the first word, 2 after the second.
        EXPECT_EQ(Rongtime(), ++counted) << "counted as the cross shows";
        // The slots read free at once, but taps in the old scene make no second word.
        ASSERT_TRUE(TapAll({"tile_敬", "tile_候", "tile_鸭", "tile_杀"}));
        EXPECT_EQ(Parent("tile_鸭"), "Stage18Canvas");

        game->Seconds(0.85);
        EXPECT_FALSE(before) << "the stage reloaded";
        engine::Ref<engine::Object> after = game->Find("bg");
        ASSERT_TRUE(after);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_TRUE(SlotsFree());
        game->Seconds(1);
        // A second reload would have destroyed this object too and emptied the Ref.
        EXPECT_TRUE(after) << "one wrong word, one reload";
        EXPECT_EQ(Rongtime(), counted);
    }
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_EQ(game->SoundsStarted("fail"), 2);
}

TEST_F(Stage18Play, OutsideTheChallengeAWrongWordCountsNothing) {
    Enter(18);
    ASSERT_TRUE(TapAll({"tile_猴", "tile_儆", "tile_鸡", "tile_杀"}));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_EQ(Rongtime(), 0);
    EXPECT_TRUE(SlotsFree());
}
