/*
 * Measures the head-up display in a booted game by comparing the screen rectangles of its named
 * parts with each other, with the top bar and with the stage's question. Two small rectangle
 * helpers decide containment and overlap, and each mode gets a game of its own so that no state
 * carries over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/driver/object_query.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "game_harness.h"
#include "shell/modes/challenge_main.h"

namespace {

// Shared edges count as inside.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Strict comparisons let parts touch: a rectangle ending at x = 100 does not overlap one starting
// there.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

// Everything the head-up display shows sits inside its bar, apart from each other, and the
// stage's question starts below the bar: in the puzzle mode with a three-digit stage and in
// the challenge mode with its clock.
TEST(HudLayout, TheDisplayStaysInItsBarAndClearOfTheQuestion) {
    const char* const kParts[] = {"LevelNumberTextTop", "LevelNumberTextBottom", "KeyIcon",
                                  "KeyNumberText", "TimeDa"};
    for (core::PatternNumber mode : {core::PatternNumber::Puzzle, core::PatternNumber::Challenge}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto game = std::make_unique<harness::Game>();
        ASSERT_TRUE(game->UntilMenu());
        // Fills the run with stage 13, so step 1 of the challenge plays the same stage as the
        // puzzle mode.
        shell::ChallengeMain::ChallengeCollections = std::vector<int>(30, 13);
        shell::ChallengeMain::Level = 1;
        ASSERT_TRUE(game->EnterStage(13, mode));
        game->Frames(2);
        // Stage 13 has a two-digit title, so a three-digit one is put in to measure the wider
        // text.
        if (mode == core::PatternNumber::Puzzle)
            game->Find("LevelNumberTextTop")->GetComponent<engine::Text>()->text = "第147关";
        const std::optional<engine::Rect> bar = driver::ScreenRect(*game->Find("TopBar"));
        ASSERT_TRUE(bar);
        std::vector<engine::Rect> shown;
        for (const char* name : kParts) {
            engine::Object* part = game->Find(name);
            if (!part) continue;
            const std::optional<engine::Rect> r = driver::ScreenRect(*part);
            ASSERT_TRUE(r) << name;
            EXPECT_TRUE(Inside(*r, *bar)) << name << " leaves the bar";
            // Comparing with the parts already measured covers each pair once.
            for (const engine::Rect& other : shown) EXPECT_FALSE(Overlap(*r, other)) << name;
            shown.push_back(*r);
        }
        EXPECT_EQ(game->IsActive("TimeDa"), mode == core::PatternNumber::Challenge);
        const std::optional<engine::Rect> question = driver::ScreenRect(*game->Find("Question"));
        ASSERT_TRUE(question);
        EXPECT_FALSE(Overlap(*question, *bar));
    }
}
