#include <string>
#include <vector>

#include "stages_127_131_fixture.h"

namespace {

constexpr int kHeldFinger = 1;

class Stage129Play : public Stages127To131 {
protected:
    void Tap(const char* name) { ASSERT_TRUE(game->driver().Tap(name)); }
    // `held` stays pressed by another finger while the driver taps each of `taps`.
    void HoldAndTap(const char* held, const std::vector<const char*>& taps) {
        const engine::Vec2 at = game->ScreenPoint(held);
        FingerDown(kHeldFinger, at);
        for (const char* name : taps) Tap(name);
        FingerUp(kHeldFinger, at);
    }
    // The one pen picture shown, "" when not exactly one.
    std::string PenShown() {
        std::string shown;
        for (int i = 0; i < 4; ++i) {
            const std::string pen = "Pen" + std::to_string(i);
            if (!game->IsActive(pen)) continue;
            if (!shown.empty()) return "";
            shown = pen;
        }
        return shown;
    }
};

}  // namespace

TEST_F(Stage129Play, EachFruitInItsOwnColourPasses) {
    Enter(129);
    EXPECT_EQ(PenShown(), "Pen0");
    Tap("XiangJiao");
    EXPECT_TRUE(game->IsActive("Fruit0"));
    HoldAndTap("Hong", {"Lan"});
    EXPECT_EQ(PenShown(), "Pen1");
    Tap("PuTao");
    EXPECT_TRUE(game->IsActive("Fruit1"));
    Tap("Hong");
    EXPECT_EQ(PenShown(), "Pen2");
    EXPECT_FALSE(game->IsActive("yes"));
    Tap("PingGuo");
    EXPECT_TRUE(game->IsActive("Fruit2"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
}

// Every right colouring counts, a repeat too.
TEST_F(Stage129Play, TheBananaThreeTimesInYellowPasses) {
    Enter(129);
    Tap("XiangJiao");
    Tap("XiangJiao");
    EXPECT_FALSE(game->IsActive("yes"));
    Tap("XiangJiao");
    EXPECT_TRUE(UntilPassDialog(1.2));
}

// The second of red and blue pressed while the first is held gives purple, whichever comes
// first; yellow in between leaves the held flag as it is. One at a time they stay themselves.
TEST_F(Stage129Play, RedAndBlueHeldTogetherMixPurple) {
    struct Case {
        const char* held;
        std::vector<const char*> taps;
        const char* pen;
    };
    const std::vector<Case> cases{
        {"Hong", {"Lan"}, "Pen1"},
        {"Lan", {"Hong"}, "Pen1"},
        {"Hong", {"Huang", "Lan"}, "Pen1"},
        {"Huang", {"Lan"}, "Pen3"},
    };
    Enter(129);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " held");
        HoldAndTap(c.held, c.taps);
        EXPECT_EQ(PenShown(), c.pen);
    }
    Tap("Lan");
    Tap("Hong");
    EXPECT_EQ(PenShown(), "Pen2") << "released in between: no mix";
}

// A fruit tapped in another colour: the cross, counted in the challenge; 0.8 s later the
// fruit is wiped, the pen yellow again and the count of right colourings starts from 0.
TEST_F(Stage129Play, TheWrongColourIsAWrongTryThatWipesTheFruit) {
    struct Case {
        const char* pen;  // tapped before the fruit; null: the start colour
        const char* fruit;
    };
    const std::vector<Case> wrongs{
        {"Lan", "PuTao"}, {"Hong", "XiangJiao"}, {nullptr, "PingGuo"}, {"Lan", "PingGuo"}};
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        SCOPED_TRACE(ModeName(mode));
        Enter(129, mode);
        for (const Case& c : wrongs) {
            SCOPED_TRACE(c.fruit);
            Tap("XiangJiao");
            Tap("XiangJiao");
            if (c.pen) Tap(c.pen);
            Tap(c.fruit);
            EXPECT_TRUE(game->IsActive("rong"));
            game->Seconds(0.85);
            EXPECT_FALSE(game->IsActive("rong"));
            EXPECT_FALSE(game->IsActive("Fruit0"));
            EXPECT_EQ(PenShown(), "Pen0");
        }
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? static_cast<int>(wrongs.size()) : 0);
        Tap("XiangJiao");
        Tap("XiangJiao");
        EXPECT_FALSE(game->IsActive("yes"));
        Tap("XiangJiao");
        EXPECT_TRUE(UntilPassDialog(1.2));
    }
}
