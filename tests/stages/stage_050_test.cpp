/*
 * Plays stage 50, a memory game of ten pairs, with the cards addressed by their index in the
 * stage's list of faces. The board opens with a preview, then takes two cards per attempt: a pair
 * stays up, a miss turns down a frame later and lowers the shown count. The tenth miss closes the
 * board until a reshuffle, which brings a new preview. Tests read the layout from the face names,
 * work out the pairs with Pairs, and turn cards by tapping. Each new preview has to be waited out
 * before taps count.
 */
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "stages/001-050/stage_050.h"
#include "stages_046_050_fixture.h"

using stages::Stage50;

namespace {

using Layout = std::vector<std::string>;

class Stage50Play : public Stage46To50Play {
protected:
    Stage50* Board() { return Root<Stage50>(); }

    // Into the stage, past the opening preview.
    void EnterPastPreview(Mode mode = Mode::Puzzle) {
        Enter(50, mode);
        // The extra 0.1 s goes past the moment when the faces turn down, so the first tap is not
        // lost.
        game->Seconds(Stage50::kPreviewSeconds + 0.1);
    }

    // The pairs' names in layout order; every face shows its own name's picture.
    Layout FacesShowingTheirPictures() {
        Layout names;
        for (const auto& face : Board()->objs) {
            names.push_back(face->name());
            const auto* picture = face->GetComponent<engine::Image>();
            EXPECT_EQ(picture->sprite()->path, "Stage50/" + face->name());
        }
        return names;
    }
    int FacesUp() {
        return static_cast<int>(std::count_if(Board()->objs.begin(), Board()->objs.end(),
                                              [](const auto& face) { return face->activeSelf(); }));
    }
    // Takes the zero-based index used throughout these helpers, while the tapped objects are
    // numbered from 1: index 0 is "card1".
    bool FaceUp(int card) { return Board()->objs[card]->activeSelf(); }

    void Turn(int card) { ASSERT_TRUE(game->driver().Tap("card" + std::to_string(card + 1))); }
    // The first two cards never make a pair: each time a miss, and the frame that turns them down.
    void Miss(int times) {
        for (int i = 0; i < times; ++i) {
            Turn(0);
            Turn(1);
            // The second card stays up for one frame; stepping it lets the next attempt start from
            // a closed pair.
            game->Frames(1);
        }
    }

    static std::vector<std::pair<int, int>> Pairs(const Layout& layout) {
        // The map sorts by name, so the pairs come in name order and not in board order. Indices
        // are added in rising order, which makes the first of each pair the smaller one.
        std::map<std::string, std::vector<int>> places;
        for (int i = 0; i < static_cast<int>(layout.size()); ++i) places[layout[i]].push_back(i);
        std::vector<std::pair<int, int>> pairs;
        for (const auto& [name, at] : places) {
            EXPECT_EQ(at.size(), 2u) << name;
            // A name without exactly two places is reported above and left out, so at[1] is never
            // read past the end.
            if (at.size() == 2) pairs.emplace_back(at[0], at[1]);
        }
        return pairs;
    }
    static Layout NeighboursSwapped(Layout layout) {
        // Exchanges 0 with 1, 2 with 3 and so on; with an odd count the last entry would stay in
        // place.
        for (size_t i = 0; i + 1 < layout.size(); i += 2) std::swap(layout[i], layout[i + 1]);
        return layout;
    }
    static Layout Mirrored(Layout layout) {
        std::reverse(layout.begin(), layout.end());
        return layout;
    }
};

}  // namespace

TEST_F(Stage50Play, TurningTheTenPairsAfterThePreviewPasses) {
    Enter(50);
    EXPECT_EQ(FacesUp(), Stage50::kCards) << "the preview";
    Turn(0);
    // image1 holds the first card of an open attempt, so null means that no attempt has begun.
    EXPECT_FALSE(Board()->image1) << "a tap during the preview does nothing";
    game->Seconds(Stage50::kPreviewSeconds);
    ASSERT_EQ(FacesUp(), 0);
    int open = 0;
    for (const auto& [first, second] : Pairs(FacesShowingTheirPictures())) {
        Turn(first);
        Turn(second);
        // Found pairs stay up, so the number of open faces grows by two and never drops back.
        open += 2;
        EXPECT_EQ(FacesUp(), open);
    }
    EXPECT_EQ(game->TextOf("text"), Stage50::MissText(10));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage50Play, AMissShowsTheSecondCardForOneFrameAndCountsDown) {
    EnterPastPreview();
    Turn(0);
    // A second tap on the open card must neither match it with itself nor cost a miss.
    Turn(0);
    EXPECT_TRUE(FaceUp(0));
    EXPECT_EQ(game->TextOf("text"), Stage50::MissText(10)) << "the same card again does nothing";
    Turn(1);
    EXPECT_TRUE(FaceUp(1));
    EXPECT_EQ(game->TextOf("text"), "眼力翻翻看（9次错误将刷新）");
    game->Frames(1);
    EXPECT_EQ(FacesUp(), 0);
    EXPECT_FALSE(Board()->image1);
    Turn(2);
    EXPECT_TRUE(FaceUp(2)) << "the next attempt";
}

// The tenth miss turns every card down, found pairs too, and the board stays closed until the
// reshuffle a second later shows the cards again for a new preview.
TEST_F(Stage50Play, TheTenthMissKeepsTheBoardClosedUntilItsReshuffleAndCountsInTheChallenge) {
    for (Mode mode : {Mode::Puzzle, Mode::Challenge}) {
        EnterPastPreview(mode);
        const Layout before = FacesShowingTheirPictures();
        // A pair away from the first two cards.
        const auto pair = Pairs(before).back();
        // The first index is the smaller, so this alone keeps both cards clear of 0 and 1, which
        // Miss turns. Otherwise a miss would tap a card that is already found.
        ASSERT_GT(pair.first, 1);
        Turn(pair.first);
        Turn(pair.second);
        Miss(9);
        // Nine misses take the count from 10 to 1; the found pair cost nothing.
        EXPECT_EQ(game->TextOf("text"), "眼力翻翻看（1次错误将刷新）");
        EXPECT_FALSE(game->IsActive("rong"));
        Miss(1);
        EXPECT_EQ(game->TextOf("text"), "眼力翻翻看（0次错误将刷新）");
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_EQ(FacesUp(), 0);
        // None of these is one of the two cards just missed, so the whole board is shown to be
        // closed.
        for (int card : {2, 5, 6}) {
            Turn(card);
            EXPECT_EQ(FacesUp(), 0) << "closed until the reshuffle";
        }
        EXPECT_FALSE(Board()->image1);
        // The try is not counted at the tenth miss but when the cross goes away.
        EXPECT_EQ(Rongtime(), 0);

        // Stops on the frame in which the cross goes, so the checks below see the reshuffle before
        // its preview ends.
        game->StepUntil([this] { return !game->IsActive("rong"); }, 1.1);
        EXPECT_EQ(Rongtime(), mode == Mode::Challenge ? 1 : 0);
        EXPECT_EQ(game->TextOf("text"), Stage50::MissText(10));
        EXPECT_EQ(FacesUp(), Stage50::kCards) << "a new preview";
        const Layout after = FacesShowingTheirPictures();
        // Compares places, not names: no two places that held a pair before may hold any pair now,
        // even a different one.
        for (const auto& moved : Pairs(after))
            for (const auto& was : Pairs(before)) EXPECT_NE(moved, was) << "every pair moved";
        game->Seconds(Stage50::kPreviewSeconds + 0.1);
        EXPECT_EQ(FacesUp(), 0);
        Turn(0);
        EXPECT_TRUE(FaceUp(0)) << "open again";
    }
}

TEST_F(Stage50Play, EveryReshuffleSwapsNeighboursOrMirrorsTheOrderAndMovesEveryPair) {
    EnterPastPreview();
    Layout layout = FacesShowingTheirPictures();
    const int cards = static_cast<int>(layout.size());
    // Both conditions concern pairs that a reshuffle would leave where they are. Cards 4 and 5
    // only trade places in a neighbour swap, and with twenty cards 3 and 16, which add up to 19,
    // only trade places in the mirror.
    for (const auto& [a, b] : Pairs(layout)) {
        EXPECT_FALSE(a % 2 == 0 && b == a + 1) << a << " and " << b << " swap as neighbours";
        EXPECT_NE(a + b, cards - 1) << a << " and " << b << " swap in the mirror";
    }
    for (int reshuffle = 0; reshuffle < 2; ++reshuffle) {
        Miss(Stage50::kMisses);
        // Past the second before the reshuffle, but still within the new preview.
        game->Seconds(1.05);
        const Layout next = FacesShowingTheirPictures();
        EXPECT_TRUE(next == NeighboursSwapped(layout) || next == Mirrored(layout));
        // The next round is compared with this order, not with the first one, as the reshuffles
        // build on each other.
        layout = next;
        game->Seconds(Stage50::kPreviewSeconds + 0.1);
    }
}

// After a reshuffle the cards turn down twice, a frame apart; a card turned in that frame is
// turned down again and opens no attempt.
TEST_F(Stage50Play, ACardTurnedBetweenTheReshufflesTwoFaceDownCallsOpensNoAttempt) {
    EnterPastPreview();
    Miss(Stage50::kMisses);
    game->Seconds(1.05);
    ASSERT_EQ(FacesUp(), Stage50::kCards);
    const auto [card, partner] = Pairs(FacesShowingTheirPictures()).front();
    // Only presses and holds; the click that turns the card comes with the release.
    ASSERT_TRUE(game->driver().Press("card" + std::to_string(card + 1)));
    // Returns on the first frame with all faces down, which is the gap between the two calls.
    // Stepping further before the release would miss it.
    ASSERT_TRUE(game->StepUntil([this] { return FacesUp() == 0; }, Stage50::kPreviewSeconds + 1));
    game->driver().Release();  // the click comes before the second face-down call
    EXPECT_EQ(FacesUp(), 0);
    // Turning the pair now must work as a fresh attempt, with both cards left up and no first card
    // remembered.
    Turn(card);
    Turn(partner);
    EXPECT_TRUE(FaceUp(card) && FaceUp(partner));
    EXPECT_FALSE(Board()->image1) << "a pair, not a card matched with itself";
}
