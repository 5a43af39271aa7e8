#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/utf8.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/051-100/stage_099.h"

using shell::ChallengeMain;
using stages::Stage99;

namespace {

// 唇 is the pool's 4th key, 嘴 its 21st.
constexpr const char* kChun = "key4";
constexpr const char* kZui = "key21";

class Stage99Play : public StagePlay {
protected:
    void TapAll(const std::vector<std::string>& names) {
        for (const std::string& name : names) ASSERT_TRUE(game->driver().Tap(name)) << name;
    }

    std::string Slots() { return game->TextOf("slot1/Word") + game->TextOf("slot2/Word"); }

    std::string Pool(int keys = 30) {
        std::string pool;
        for (int i = 1; i <= keys; ++i) pool += game->TextOf("key" + std::to_string(i) + "/Text");
        return pool;
    }
};

}  // namespace

TEST_F(Stage99Play, LipsPassOnlyInTheirOrder) {
    struct Case {
        std::vector<std::string> keys;
        bool passes;
    };
    const std::vector<Case> cases = {{{kZui, kChun}, true}, {{kChun, kZui}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys[0]);
        Enter(99);
        EXPECT_EQ(Pool(), Stage99::kPool);
        TapAll(c.keys);
        EXPECT_EQ(game->IsActive("yes"), c.passes);
        EXPECT_EQ(game->IsActive("rong"), !c.passes);
        EXPECT_EQ(UntilPassDialog(1.2), c.passes);
    }
}

// A wrong word is counted in the challenge; a pick during its 0.8 s leaves the pool for no
// slot, a tap on an emptied key does nothing, and the reset brings all thirty back in order.
TEST_F(Stage99Play, AWrongWordIsCountedThenTheSlotsEmptyAndThePoolRefills) {
    Enter(99, core::PatternNumber::Challenge);
    TapAll({"key1"});
    EXPECT_EQ(game->TextOf("key1/Text"), "");
    TapAll({"key1"});  // already empty: nothing
    EXPECT_EQ(Slots(), "个");
    TapAll({"key2"});
    EXPECT_EQ(Slots(), "个词");
    EXPECT_TRUE(game->IsActive("rong"));

    TapAll({kZui});  // no empty slot: 嘴 is out of the pool until the reset
    EXPECT_EQ(game->TextOf(std::string(kZui) + "/Text"), "");
    EXPECT_EQ(Slots(), "个词");
    EXPECT_EQ(ChallengeMain::Rongtime, 0);

    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_EQ(Slots(), "");
    EXPECT_EQ(Pool(), Stage99::kPool);

    TapAll({kZui, kChun});
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
}

// EnterTu fills the slots without taking from the pool, and never judges: it waits for a
// fourth slot the board does not have. With both slots full it does nothing.
TEST_F(Stage99Play, EnterTuFillsTheSlotsButNeverJudges) {
    Enter(99);
    auto* stage = Root<Stage99>();
    ASSERT_NE(stage, nullptr);
    for (const char* text : {"嘴", "唇", "嘴"}) stage->EnterTu(text);
    stage->EnterTu("");
    EXPECT_EQ(Slots(), Stage99::kAnswer);
    EXPECT_EQ(Pool(), Stage99::kPool);
    game->Seconds(1.2);
    EXPECT_FALSE(game->IsActive("yes"));
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_FALSE(PassDialogOpen());
}

// A pool short of keys is refilled as far as it goes, with a warning, and still plays.
TEST_F(Stage99Play, APoolShortOfKeysRefillsWhatItHolds) {
    Enter(99);
    engine::Destroy(game->Find("key30"));
    engine::Destroy(game->Find("key29"));
    game->Frames(2);
    engine::log::Capture log;
    TapAll({"key1", "key2"});
    game->Seconds(0.85);
    EXPECT_EQ(Pool(28), engine::utf8::Prefix(Stage99::kPool, 28));
    bool warned = false;
    for (const auto& entry : log.entries())
        warned = warned || entry.text.find("Stage99") != std::string::npos;
    EXPECT_TRUE(warned);

    TapAll({kZui, kChun});
    EXPECT_TRUE(UntilPassDialog(1.2));
}
