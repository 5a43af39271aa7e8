/*
 * Follows a stick through the drawing core: the geometry of the outline, the rating zones, growth
 * under a held finger, the walk round the corners, the rating and the refusal of bad level data. A
 * typical test marks the player as experienced, arms the square, holds for a number of frames and
 * then steps simulated time. Without that mark the guide holds the stick at the perfect length,
 * which would spoil a test of other lengths. The callback that fills `ends` comes after the result
 * has been shown and cleared, so waiting for it lets the whole sequence run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "shell/base/scene_kit.h"

using drawtest::DrawTest;
using engine::Vec3;

namespace {

class DrawCore : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        BuildScene();
    }
    // A player who has earned a star before: no guide, no cap.
    void Experienced() { drawline::Game::userData->subjects[2].stars[0] = 1; }
    // The stick runs from its own origin along local y, so the y of its second position is its
    // length.
    float StickLength() const { return draw->line2->GetPosition(1).y; }
    // Degrees counter-clockwise from straight up: 0 is up, 270 points right and 90 points left.
    float Heading() const { return draw->line2->transform().eulerAngles().z; }
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

void ExpectPositions(const engine::LineRenderer& line, const std::vector<Vec3>& expected) {
    // Stops the helper when the counts differ, so the loop below cannot index past the end of the
    // shorter list.
    ASSERT_EQ(line.positionCount(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) ExpectNear(line.positions()[i], expected[i]);
}

}  // namespace

TEST_F(DrawCore, CalcPointWalksTheClosedOutline) {
    ArmSquare();
    struct Case {
        float d;
        int index;
        Vec3 p;
    };
    // d is measured along the outline from the first point, and index names the corner at which
    // the segment begins. A corner still belongs to the segment that ends there: 4 gives index 0,
    // and 5 lies one unit into segment 1. Past 16 the answer falls back to index 0 and the first
    // point.
    const Case cases[] = {
        {0, 0, {0, 0, 0}},     {2, 0, {0, 2, 0}},  {4, 0, {0, 4, 0}},  {5, 1, {1, 4, 0}},
        {11, 2, {4, 1, 0}},    {15, 3, {1, 0, 0}}, {16, 3, {0, 0, 0}},  // the closing segment
        {16.5f, 0, {0, 0, 0}},                                          // beyond the outline
    };
    for (const Case& c : cases) {
        int index = -1;
        Vec3 p{9, 9, 9};
        draw->CalcPoint(c.d, index, p);
        EXPECT_EQ(index, c.index) << "d " << c.d;
        ExpectNear(p, c.p);
    }
    draw->points.clear();
    // The start values are ones CalcPoint should not produce, so an output it left untouched would
    // show up as a failure.
    int index = -1;
    Vec3 p{9, 9, 9};
    draw->CalcPoint(1, index, p);
    EXPECT_EQ(index, 0);
    ExpectNear(p, {0, 0, 0});
}

TEST_F(DrawCore, TheZonesCoverTheStretchOfEachRating) {
    // Both alphas are spoiled first, so the last two checks prove that arming a level makes faded
    // lines opaque again.
    draw->star0Render->startColor.a = 0;
    draw->line->endColor.a = 0.3f;
    ArmSquare();
    // The first zone ends at 6: 4 units up and 2 to the right, which is (2, 4). The corner it
    // passes is a position of its own, so the zone bends with the outline.
    ExpectPositions(*draw->star0Render, {{0, 0, 0}, {0, 4, 0}, {2, 4, 0}});
    ExpectPositions(*draw->star1Render, {{2, 4, 0}, {4, 4, 0}, {4, 3, 0}});
    ExpectPositions(*draw->star2Render, {{4, 3, 0}, {4, 0, 0}});
    // This zone begins at 12, exactly on a corner, so the point stands there twice: as the start
    // of the stretch and as the corner.
    ExpectPositions(*draw->star3Render, {{4, 0, 0}, {4, 0, 0}, {2, 0, 0}});
    ExpectPositions(*draw->star4Render, {{2, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(draw->star0Render->startColor.a, 1);
    EXPECT_EQ(draw->line->endColor.a, 1);
}

TEST_F(DrawCore, AStickStoppingBetweenCornersLiesAlongTheSegmentAfterTheLastCornerReached) {
    Experienced();
    ArmSquare();
    Hold(6);
    EXPECT_FLOAT_EQ(StickLength(), 6);
    // Release switches the collider off, so no second press can interfere while the stick is being
    // laid down.
    EXPECT_FALSE(draw->colider2d->enabled());
    EXPECT_EQ(audio().StoppedCount("pressed"), 1);

    // Up the first side (0.1 s), then the right-angle turn at the first corner (0.3 s).
    Seconds(0.45);
    ExpectPositions(*draw->line, {{0, 0, 0}, {0, 4, 0}});
    ExpectNear(draw->line2->transform().position(), {0, 4, -1});
    // Of the 6 units, 4 now lie on the first side, and the other 2 point right from the corner.
    EXPECT_FLOAT_EQ(StickLength(), 2);
    EXPECT_NEAR(Heading(), 270, 0.01);

    // Exactly star1: too short, rated once the picture has faded in.
    Seconds(0.9);
    // The two checks bracket the moment of rating: about 1.36 s after the release nothing has been
    // shown, and about 0.1 s later it has.
    EXPECT_FALSE(Noted("play.ShowResult(0,short)"));
    Seconds(0.1);
    EXPECT_TRUE(Noted("play.ShowResult(0,short)"));
    EXPECT_EQ(audio().StartedCount("fail"), 1);
    // Arm sets neither subject nor level, so the path shows the drawing's own starting values.
    // This failed stick gets the picture "simple", while the perfect one tested further down gets
    // "full".
    EXPECT_EQ(draw->spriteRender->sprite()->path, "ImageData/ANIMAL/1/simple");
    EXPECT_TRUE(StepUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(DrawCore, AStickLongerThanTheOutlineGoesRoundEveryCornerAndIsTooLong) {
    Experienced();
    ArmSquare();
    Hold(17);
    Seconds(0.1 + 0.3 + 0.3 + 0.3 + 0.05);  // four turns: up, right, down, left
    ExpectPositions(*draw->line, {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}});
    ExpectNear(draw->line2->transform().position(), {4, 0, -1});
    // Three sides take 12 of the 17 units. The 5 left are one more than the closing side, so the
    // stick overshoots the first point and rates 0 stars without the short flag.
    EXPECT_FLOAT_EQ(StickLength(), 5);
    EXPECT_NEAR(Heading(), 90, 0.01);  // back towards the first point
    EXPECT_TRUE(StepUntil([&] { return Noted("play.ShowResult(0)"); }, 2));
    EXPECT_FALSE(Noted("play.ShowResult(0,short)"));
}

TEST_F(DrawCore, APerfectStickPlaysTheWholeResultSequence) {
    Experienced();
    Arm({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}, 15, 6, 9, 12, 14);
    draw->subType = drawline::SubjectType::FRUITS;
    draw->levId = 3;
    Hold(15);  // exactly `length`
    EXPECT_TRUE(StepUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<int>{4});
    const drawtest::Journal expected = {"play.IsDrawing=1", "guide.Hide", "play.ShowResult(4)",
                                        "play.Clear(0.50)", "play.IsDrawing=0"};
    // Comparing the whole journal fixes the order of the calls and also fails on an additional
    // one.
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(audio().StartedCount("star4"), 1);
    EXPECT_EQ(draw->spriteRender->sprite()->path, "ImageData/FRUITS/3/full");
    EXPECT_EQ(draw->spriteRender->color(), engine::Color::White());
    EXPECT_FALSE(draw->spriteRender->enabled());
    EXPECT_EQ(draw->star4Render->positionCount(), 0);
    EXPECT_EQ(draw->line2->positionCount(), 0);
    EXPECT_FALSE(draw->isDrawing);
    // After the result the lines are faded out. The size check that follows keeps this loop from
    // passing on an empty list; 7 is the line, the stick and the five zones.
    for (const auto& l : draw->lines) EXPECT_EQ(l->startColor.a, 0);
    EXPECT_EQ(draw->lines.size(), 7u);
}

TEST_F(DrawCore, AShortTapIsCancelledAndTheLevelStaysArmed) {
    Experienced();
    ArmSquare();
    draw->speed = 10;
    // Five frames at speed 10 grow 5 * 10 / 64, about 0.78 units.
    Hold(5);  // under one unit of growth
    EXPECT_EQ(draw->line2->positionCount(), 0);
    EXPECT_EQ(audio().StartedCount("pressed"), 1);
    EXPECT_EQ(audio().StoppedCount("pressed"), 1);
    EXPECT_FALSE(draw->isDrawing);
    EXPECT_FALSE(play->drawing);
    EXPECT_TRUE(draw->colider2d->enabled());
    // Long enough for a rating to have appeared if the cancelled press had started one. The first
    // zone must still be drawn, since the level goes on waiting.
    Seconds(5);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(draw->star0Render->positionCount(), 3);

    // The next press is a stick of its own.
    Hold(70);
    EXPECT_TRUE(StepUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(DrawCore, AFirstTimePlayersStickStopsAtThePerfectLengthAndOnlyThatReleaseCounts) {
    ArmSquare();
    EXPECT_EQ(journal, (drawtest::Journal{"guide.Show", "guide.FingerDown"}));
    Hold(5);
    // With the guide on, an early release neither rates nor cancels. The stick keeps its 5 units
    // and the collider stays on, so the player can press again.
    Frames(20);  // let go early: the stick waits
    EXPECT_FLOAT_EQ(StickLength(), 5);
    EXPECT_TRUE(draw->isDrawing);
    EXPECT_TRUE(draw->colider2d->enabled());
    // Growth goes on from 5 and would reach 35, but it is cut at the perfect 15.5. The finger-up
    // hint must come once, although the finger stays down for many frames after the cut.
    Hold(30);  // held again, far longer than needed
    EXPECT_FLOAT_EQ(StickLength(), 15.5f);
    EXPECT_EQ(CountNoted("guide.FingerUp"), 1);
    EXPECT_FALSE(draw->colider2d->enabled());
    EXPECT_TRUE(StepUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<int>{4});
}

TEST_F(DrawCore, AnEndlessRunRatesAFirstTimePlayersStickAsAnyOther) {
    // Set before arming, because arming is the moment at which the guide would be shown.
    drawline::Game::userData->mode = drawline::PlayMode::ENDLESS;
    ArmSquare();
    EXPECT_FALSE(Noted("guide.Show"));
    Hold(20);
    EXPECT_FLOAT_EQ(StickLength(), 20);
    EXPECT_TRUE(StepUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(DrawCore, APressThatComesOverTheScreensButtonsStartsNothing) {
    Experienced();
    ArmSquare();
    // Press and Release are called separately instead of Hold, because the button has to appear in
    // between.
    Press();
    Frames(1);  // the collider took the press; a button shows under the finger before the stick
    engine::Object* canvas = kit::AddCanvas("Canvas", kit::kOrderHud);
    kit::AddButton(canvas, "MenuButton", "菜单", {0, 0}, {300, 300});
    Frames(10);
    Release();
    EXPECT_FALSE(draw->isDrawing);
    EXPECT_EQ(audio().StartedCount("pressed"), 0);
    EXPECT_TRUE(draw->colider2d->enabled());
    EXPECT_TRUE(journal.empty());
}

TEST_F(DrawCore, APressOnAnEmptyOutlineSaysSo) {
    // Arm does not validate, so the empty outline gets as far as the press, and it is the
    // drawing's own check that has to answer.
    Arm({}, 15, 6, 9, 12, 14);
    Hold(3);
    EXPECT_TRUE(Noted("message:还没有数据"));
    EXPECT_FALSE(draw->isDrawing);
}

TEST_F(DrawCore, LevelDataThatCannotBePlayedIsRefusedAndLeavesTheLevelUnarmed) {
    // The valid level from which most of the refused ones are derived. Its numbers all carry a
    // decimal point, since the loader takes 9.0 but refuses 9.
    const std::string good =
        R"({"length":15.5,"star1":6.0,"star2":9.0,"star3":12.0,"star4":14.0,"points":[)"
        R"({"x":0.0,"y":0.0},{"x":0.0,"y":4.0},{"x":4.0,"y":4.0},{"x":4.0,"y":0.0}]})";
    struct Case {
        const char* what;
        std::string json;
    };
    // Changes the first occurrence only. `from` has to occur in the text, since replace throws
    // when find has found nothing.
    auto replaced = [](std::string s, const std::string& from, const std::string& to) {
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const std::string onePoint =
        R"({"length":15.5,"star1":6.0,"star2":9.0,"star3":12.0,"star4":14.0,"points":[)"
        R"({"x":0.0,"y":0.0}]})";
    // The zero-length case moves the third point onto the second, (0, 4). In the last case length
    // is raised together with star4, so star4 stays below it and the limit crossed is the
    // outline's 16 units.
    const Case bad[] = {
        {"not JSON", "{length"},
        {"an integer literal", replaced(good, "\"star2\":9.0", "\"star2\":9")},
        {"an integer coordinate", replaced(good, "\"y\":4.0}", "\"y\":4}")},
        {"a missing key", replaced(good, "\"star3\":12.0,", "")},
        {"one point", onePoint},
        {"a zero-length segment", replaced(good, R"({"x":4.0,"y":4.0})", R"({"x":0.0,"y":4.0})")},
        {"thresholds out of order", replaced(good, "\"star3\":12.0", "\"star3\":8.0")},
        {"star4 beyond the outline",
         replaced(replaced(good, "15.5", "30.5"), "\"star4\":14.0", "\"star4\":20.0")},
    };
    // Fills the points first, so the first refusal has an old level to remove.
    ArmSquare();
    for (const Case& c : bad) {
        SCOPED_TRACE(c.what);
        journal.clear();
        WriteLevel("DRESS", 2, c.json);
        draw->subType = drawline::SubjectType::DRESS;
        draw->levId = 2;
        // Switched on again in every round, because the refusal before it has switched it off.
        draw->colider2d->SetEnabled(true);
        engine::log::Capture log;
        EXPECT_FALSE(draw->LoadData());
        EXPECT_EQ(journal, drawtest::Journal{"message:关卡数据异常"});
        EXPECT_TRUE(log.Contains("ImageData/DRESS/2/data"));
        EXPECT_TRUE(draw->points.empty());
        EXPECT_FALSE(draw->colider2d->enabled());
    }

    journal.clear();
    // Level 3 has no file, and this is reported with a different message from a file that cannot
    // be played.
    draw->levId = 3;
    EXPECT_FALSE(draw->LoadData());
    EXPECT_EQ(journal, drawtest::Journal{"message:关卡数据还在制作中"});

    draw->levId = 2;
    // Overwrites the last refused file at the same path, so this also shows that a refusal is not
    // remembered.
    WriteLevel("DRESS", 2, good);
    EXPECT_TRUE(draw->LoadData());
    ASSERT_EQ(draw->points.size(), 4u);
    ExpectNear(draw->points[2], {4, 4, 0});
    EXPECT_EQ(draw->length, 15.5f);
    EXPECT_EQ(draw->star3, 12.0f);
}
