#include "stages/051-100/stage_058.h"
#include "engine/ui/text.h"
#include "stages_056_060_fixture.h"

namespace {

using Stage58Play = Stage56To60Play;

}  // namespace

// No latch: a second tap during the delay pops the tick again.
TEST_F(Stage58Play, CryingForHelpPasses) {
    Enter(58);
    ASSERT_TRUE(game->driver().Tap("text:救命"));
    EXPECT_TRUE(game->IsActive("image1"));
    ASSERT_TRUE(game->driver().Tap("text:救命"));
    EXPECT_EQ(game->SoundsStarted("pass"), 2);
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// Every other label, and the right words with spaces around them, is a wrong try: the cross
// shows, goes after 0.8 s and the try counts in the challenge only.
TEST_F(Stage58Play, AnyOtherLabelIsAWrongTryCountedInTheChallenge) {
    struct Case {
        const char* button;
        const char* label;  // written over the button's label first; null keeps it
        Mode mode;
    };
    const Case cases[] = {
        {"Answer1", nullptr, Mode::Challenge},
        {"Answer3", nullptr, Mode::Puzzle},
        {"Answer4", nullptr, Mode::Challenge},
        {"Answer2", " 救命 ", Mode::Challenge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Enter(58, c.mode);
        if (c.label) {
            auto* label = game->Find(std::string(c.button) + "/Text")->GetComponent<engine::Text>();
            label->text = c.label;
        }
        ASSERT_TRUE(game->driver().Tap(c.button));
        EXPECT_TRUE(game->IsActive("image2"));
        EXPECT_FALSE(game->IsActive("image1"));
        game->Seconds(0.85);
        EXPECT_FALSE(game->IsActive("image2"));
        EXPECT_EQ(Rongtime(), c.mode == Mode::Challenge ? 1 : 0);
        EXPECT_FALSE(PassDialogOpen());
    }
}
