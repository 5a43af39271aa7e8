#include "stages/001-050/stage_034.h"

#include "stages_031_035_fixture.h"

namespace {

class Stage34Play : public Stages31To35 {
protected:
    bool NoteShows() { return game->IsActive("hidden") && !game->IsActive("cover"); }
};

}  // namespace

TEST_F(Stage34Play, AShakeShowsTheCodeForAMomentAndTheCodePasses) {
    Enter(34);
    ASSERT_FALSE(NoteShows());
    game->driver().Shake();
    EXPECT_TRUE(NoteShows());
    game->Seconds(0.3);
    EXPECT_FALSE(NoteShows());
    EXPECT_TRUE(game->IsActive("cover"));

    Answer("inputField", stages::Stage34::kCode);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage34Play, OnlyARiseOfTwoShowsTheNoteAndAShakeWhileItShowsShowsItAgain) {
    Enter(34);
    // A slow turn to upside down, a step at a time, never rises enough.
    for (float y : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.0f}) game->driver().Tilt({0, y, 0});
    EXPECT_FALSE(NoteShows());
    game->driver().Tilt({0, -1, 0});
    game->driver().Tilt({0, 1, 0});  // a rise of exactly 2
    EXPECT_TRUE(NoteShows());
    game->driver().Tilt({0, -1, 0});

    // Shaken again while it shows, it shows once more right after it is hidden.
    game->driver().Shake();
    game->Seconds(0.3);
    EXPECT_TRUE(NoteShows()) << "shown again";
    game->Seconds(0.3);
    EXPECT_FALSE(NoteShows());
}

TEST_F(Stage34Play, AnyOtherTextIsAWrongTryEveryTimeCountedInTheChallenge) {
    Enter(34, Mode::Challenge);
    struct Edit {
        const char* typed;
        int erase;
    };
    const Edit edits[] = {
        {"2866 ", 0},  // a space too many
        {"", 0},       // the same wrong text again
        {"", 5},       // rubbed out: an empty code is wrong too
        {"2688", 0},
    };
    int tries = 0;
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.typed);
        Answer("inputField", e.typed, e.erase);
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), tries) << "counted after the delay";
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_EQ(Rongtime(), ++tries);
    }
    // Typing alone judges nothing; the button ends the edit.
    ASSERT_TRUE(game->driver().Tap("inputField"));
    for (int i = 0; i < 4; ++i) engine::Engine::Get().input().KeyBackspace();
    game->driver().Type("2866");
    EXPECT_FALSE(game->IsActive("yes"));
    ASSERT_TRUE(game->driver().Tap("ok"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(Rongtime(), 4);
}
