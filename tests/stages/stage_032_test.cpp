#include "stages/001-050/stage_032.h"

#include "stages_031_035_fixture.h"

namespace {

class Stage32Play : public Stages31To35 {
protected:
    std::string FieldText() {
        return game->Find("water")->GetComponent<stages::Stage32>()->input->text();
    }
};

}  // namespace

TEST_F(Stage32Play, TheWaterDraggedIntoTheBoxPasses) {
    Enter(32);
    ASSERT_TRUE(game->driver().Drag("water", "kuang"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

TEST_F(Stage32Play, EveryNewTextLeftInTheFieldIsAWrongTryAndAnEmptyOrUnchangedOneIsNot) {
    Enter(32, Mode::Challenge);
    // Typing alone judges nothing; leaving the field does.
    ASSERT_TRUE(game->driver().Tap("input"));
    game->driver().Type("水");
    EXPECT_FALSE(game->IsActive("rong"));
    ASSERT_TRUE(game->driver().Tap("Question"));
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 0) << "counted after the delay";
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_EQ(FieldText(), "水");

    struct Edit {
        const char* typed;
        int erase;
        int rongtime;  // after the edit and its delay
    };
    const Edit edits[] = {
        {"", 0, 1},    // the same text again
        {"", 1, 1},    // cleared to empty
        {"水", 0, 2},  // typed again after the clearing: new once more
        {"啊", 0, 3},  // "水啊"
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.typed);
        Answer("input", e.typed, e.erase);
        game->Seconds(0.85);
        EXPECT_EQ(Rongtime(), e.rongtime);
    }
    EXPECT_EQ(game->SoundsStarted("fail"), 3);
    EXPECT_FALSE(PassDialogOpen());
}
