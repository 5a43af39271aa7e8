#include "stages/001-050/stage_007.h"

#include "engine/input.h"
#include "engine/ui/input_field.h"
#include "stages_006_010_fixture.h"

namespace {

class Stage7Test : public Stages6To10 {
protected:
    // Taps the answer field, rubs out `erase` characters, types, and ends the edit with the
    // keyboard's Enter.
    void Answer(const std::string& text, int erase = 0) {
        ASSERT_TRUE(game->driver().Tap("input"));
        for (int i = 0; i < erase; ++i) engine::Engine::Get().input().KeyBackspace();
        game->driver().Type(text);
        engine::Engine::Get().input().KeyEnter();
        game->Frames(1);
    }
    std::string FieldText() { return StageOn<stages::Stage7>()->input->text(); }
    // A jerk, then the second it takes to be taken again.
    void Jerk() {
        game->driver().Shake();
        game->Seconds(1.1);
    }
};

}  // namespace

TEST_F(Stage7Test, TextBeforeTheJerksIsWrongAndEmptiedThenTheNoteTextPasses) {
    Enter(7, core::PatternNumber::Challenge);
    Answer("钻石");
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(FieldText(), "");
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(Rongtime(), 1);
    // The same text again is not judged a second time, and so it stays.
    Answer("钻石");
    game->Seconds(0.85);
    EXPECT_EQ(game->SoundsStarted("fail"), 1);
    EXPECT_EQ(Rongtime(), 1);
    EXPECT_EQ(FieldText(), "钻石");

    Jerk();
    EXPECT_TRUE(game->IsActive("image1"));
    EXPECT_FALSE(game->IsActive("image"));
    Jerk();
    EXPECT_TRUE(game->IsActive("image2"));
    EXPECT_FALSE(game->IsActive("image1"));
    EXPECT_TRUE(StageOn<stages::Stage7>()->lockk);
    // A third jerk brings the half-open note back over the open one; the field stays armed.
    Jerk();
    EXPECT_TRUE(game->IsActive("image1"));
    EXPECT_TRUE(game->IsActive("image2"));

    // Armed, anything but the note's text is wrong, and stays in the field.
    Answer("答案", 2);
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(FieldText(), "答案");
    game->Seconds(0.85);
    EXPECT_EQ(Rongtime(), 2);

    Answer("错误");
    EXPECT_EQ(FieldText(), "答案错误");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->StepUntil([&] { return PassDialogOpen(); }, 1.1));
    EXPECT_EQ(Rongtime(), 2);
}
