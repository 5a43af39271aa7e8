#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui/utf8.h"
#include "stages_051_055_fixture.h"

namespace {

class Stage52Play : public Stage51To55Play {
protected:
    // Empties the field, types `typed` and confirms.
    void Answer(const std::string& typed) {
        ASSERT_TRUE(game->driver().Tap("input"));
        for (size_t n = engine::utf8::Length(game->TextOf("input/Text")); n > 0; --n)
            engine::Engine::Get().input().KeyBackspace();
        game->Frames(1);
        if (!typed.empty()) game->driver().Type(typed);
        ASSERT_TRUE(game->driver().Tap("ok"));
    }
};

}  // namespace

// The hen dragged aside shows the six chicks she sat on; 18 passes and she stays where she was
// left.
TEST_F(Stage52Play, EighteenChicksWithThoseUnderTheHenPass) {
    Enter(52);
    const engine::Vec3 home = game->WorldPosition("hen");
    ASSERT_TRUE(DropAt("hen", game->ScreenPoint("hen") + engine::Vec2{0, 380}));
    const engine::Vec3 moved = game->WorldPosition("hen");
    EXPECT_LT(moved.y, home.y - 3);
    Answer("18");
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("hen"), moved), 1e-3f);
}

// Anything but exactly 18 is a wrong try, counted a second later in the challenge only; the
// typed text stays in the field and the hen where she was dragged.
TEST_F(Stage52Play, AnythingButExactlyEighteenIsAWrongTry) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Enter(52, mode);
        ASSERT_TRUE(DropAt("hen", game->ScreenPoint("hen") + engine::Vec2{-100, 380}));
        const engine::Vec3 moved = game->WorldPosition("hen");
        int tries = 0;
        for (const char* typed : {"12", " 18", "18 ", "018", ""}) {
            SCOPED_TRACE(typed);
            Answer(typed);
            ++tries;
            EXPECT_TRUE(game->IsActive("rong"));
            game->Seconds(0.85);
            EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? tries - 1 : 0) << "after a second";
            game->Seconds(0.2);
            EXPECT_FALSE(game->IsActive("rong"));
            EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? tries : 0);
            EXPECT_EQ(game->TextOf("input/Text"), typed);
            EXPECT_LT(engine::Vec3::Distance(game->WorldPosition("hen"), moved), 1e-3f);
        }
        Answer("18");
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}
