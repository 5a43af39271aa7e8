#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/051-100/stage_073.h"

using engine::Vec3;
using shell::ChallengeMain;
using stages::Stage73;

namespace {

constexpr float kNear = 1e-3f;
constexpr auto kChallenge = core::PatternNumber::Challenge;
constexpr const char* kPieces[] = {"youxi", "xiaoming", "gunzi"};
constexpr const char* kAtStart[] = {"diannao", "youxiji", "Image (2)", "youxi", "xiaoming",
                                    "gunzi"};
constexpr const char* kShownByDrops[] = {"screen", "ding", "playing", "raised", "homework"};

class Stage73Play : public StagePlay {
protected:
    void Enter73(core::PatternNumber mode = core::PatternNumber::Puzzle) {
        Enter(73, mode);
        for (const char* piece : kPieces) starts.push_back(game->WorldPosition(piece));
    }
    void Drop(const char* piece, const char* target) {
        ASSERT_TRUE(game->driver().Drag(piece, target)) << game->driver().lastError();
        game->Frames(1);
    }
    bool AtStart(int piece) {
        return Vec3::Distance(game->WorldPosition(kPieces[piece]), starts[piece]) < kNear;
    }
    // Everything stands as it did when the stage began; the stick, which the reset does not
    // move, only when it went home itself.
    void ExpectAsAtTheStart(bool stickHome = true) {
        for (const char* name : kAtStart) EXPECT_TRUE(game->IsActive(name)) << name;
        for (const char* name : kShownByDrops) EXPECT_FALSE(game->IsActive(name)) << name;
        for (int i = 0; i < (stickHome ? 3 : 2); ++i) EXPECT_TRUE(AtStart(i)) << kPieces[i];
        EXPECT_EQ(Root<Stage73>()->num, 0);
    }
    void SolveInOrder() {
        Drop("youxi", "diannao");
        Drop("xiaoming", "youxiji");
        Drop("gunzi", "Image (2)");
    }

    std::vector<Vec3> starts;
};

}  // namespace

// The game on the computer, the boy at the pad, the stick to mum: she swings it, and the tick
// comes once the swing is over.
TEST_F(Stage73Play, TheThreeDropsInOrderPassOnceTheStickHasSwung) {
    Enter73(kChallenge);
    Drop("youxi", "diannao");
    EXPECT_TRUE(game->IsActive("screen") && game->IsActive("ding"));
    EXPECT_FALSE(game->IsActive("diannao") || game->IsActive("youxi"));
    Drop("xiaoming", "youxiji");
    EXPECT_TRUE(game->IsActive("playing"));
    EXPECT_FALSE(game->IsActive("youxiji") || game->IsActive("xiaoming"));
    Drop("gunzi", "Image (2)");
    EXPECT_TRUE(game->IsActive("raised"));
    EXPECT_FALSE(game->IsActive("gunzi"));
    EXPECT_TRUE(game->IsActive("Image (2)"));
    game->Seconds(0.45);
    EXPECT_FALSE(game->IsActive("yes"));
    ASSERT_TRUE(game->StepUntil([this] { return game->IsActive("yes"); }, 0.1));
    EXPECT_TRUE(game->IsActive("homework"));
    EXPECT_FALSE(game->IsActive("raised"));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    EXPECT_TRUE(UntilPassDialog(1.2));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
}

// Every way to go wrong shows the cross; 0.8 s later the try is counted and everything is as
// it was, so the stage can still be solved.
TEST_F(Stage73Play, EveryWrongMoveIsAWrongTryThatPutsEverythingBack) {
    Enter73(kChallenge);
    struct Wrong {
        const char* what;
        std::function<void()> play;
        bool stickHome = true;
    };
    const Wrong wrongs[] = {
        {"the game let go where it lay", [&] { ASSERT_TRUE(game->driver().Tap("youxi")); }},
        {"the game dropped on the pad", [&] { Drop("youxi", "youxiji"); }},
        {"the stick before the boy, left lying on mum",
         [&] {
             Drop("youxi", "diannao");
             Drop("gunzi", "Image (2)");
         },
         false},
        {"the stick dropped short",
         [&] {
             Drop("youxi", "diannao");
             Drop("xiaoming", "youxiji");
             game->driver().Drag(game->ScreenPoint("gunzi"), ScreenOf({0, 0, 0}));
             game->Frames(1);
         }},
        {"a tap on the pad", [&] { ASSERT_TRUE(game->driver().Tap("youxiji")); }},
    };
    int tries = 0;
    for (const Wrong& wrong : wrongs) {
        SCOPED_TRACE(wrong.what);
        wrong.play();
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(game->SoundsStarted("fail"), tries + 1);
        game->Seconds(0.85);
        EXPECT_EQ(ChallengeMain::Rongtime, ++tries);
        EXPECT_FALSE(game->IsActive("rong"));
        ExpectAsAtTheStart(wrong.stickHome);
    }
    SolveInOrder();
    EXPECT_TRUE(UntilPassDialog(2));
}

// The boy let go before the game is installed stays where he was dropped; a right drop in the
// 0.8 s before the reset shows no verdict and is undone by it.
TEST_F(Stage73Play, TheBoyTooEarlyStaysWhereDroppedUntilTheReset) {
    Enter73(kChallenge);
    const Vec3 pad = game->WorldPosition("youxiji");
    Drop("xiaoming", "youxiji");
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_LT(Vec3::Distance(game->WorldPosition("xiaoming"), pad), 0.05f);
    EXPECT_TRUE(game->IsActive("youxiji"));
    Drop("youxi", "diannao");
    EXPECT_TRUE(game->IsActive("screen"));
    EXPECT_FALSE(game->IsActive("yes"));
    game->Seconds(0.85);
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_EQ(game->SoundsStarted("fail"), 1);
    ExpectAsAtTheStart();
}

// A judge whose scene lists fewer or more than seven objects says so once and puts back only
// the first seven it has.
TEST_F(Stage73Play, AShortOrLongObjectListIsLoggedOnceAndBoundedByWhatItHolds) {
    for (const size_t count : {size_t{2}, size_t{9}}) {
        SCOPED_TRACE(count);
        Enter73();
        engine::log::Capture log;
        engine::Object* probe = engine::Object::Create("probe");
        auto* judge = probe->AddComponent<Stage73>();
        std::vector<engine::Object*> listed;
        for (size_t i = 0; i < count; ++i) {
            listed.push_back(engine::Object::Create("listed" + std::to_string(i), probe));
            judge->stageObjects.push_back(listed.back());
        }
        game->Frames(1);
        for (engine::Object* o : listed) o->transform().SetPosition({5, 5, 0});
        judge->OnEnd();
        game->Seconds(1);
        int lines = 0;
        for (const auto& entry : log.entries())
            if (entry.text.find("stage 73") != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1);
        for (size_t i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            const bool handled = i < Stage73::kObjects;
            EXPECT_EQ(listed[i]->transform().position() == Vec3(5, 5, 0), !handled);
            EXPECT_EQ(listed[i]->activeSelf(), !handled || i >= Stage73::kHidden);
        }
    }
}
