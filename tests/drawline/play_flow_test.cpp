/*
 * Plays the level mode and the endless mode through Game's start functions and checks the screens,
 * the drawing and the progress record afterwards. The scene's screens write their calls to a
 * journal, so the tests can compare which were called and in what order. One test holds a real
 * press until the stick is rated; the endless tests skip the drawing and call its end callback
 * with a chosen number of stars. The failure tests take away level data or the drawing itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "draw_fixture.h"
#include "drawline/user_data_json.h"
#include "engine/log.h"

using drawline::Game;
using drawline::PlayMode;
using drawline::SubjectType;

namespace {

class PlayFlow : public drawtest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        BuildScene();
    }
    drawline::Subject& Subject(SubjectType t) { return *Game::userData->FindSubject(t); }
    // A rated stick as the drawing reports it.
    void EndStick(int star) {
        // Called through a copy, because the handler may start the next floor or end the run and
        // so replace or clear onDrawEnd while it is still running.
        auto end = draw->onDrawEnd;
        ASSERT_TRUE(end);
        end(star);
    }
};

}  // namespace

TEST_F(PlayFlow, ALevelIsPlayedRatedRecordedAndSaved) {
    Game::userData->levId = 1;
    Game::StartLevel();
    EXPECT_EQ(journal, (drawtest::Journal{"levelEnd.Hide", "play.Clear(0.01)", "play.Show",
                                          "guide.Show", "guide.FingerDown"}));
    EXPECT_EQ(play->title, "动物专题");
    EXPECT_EQ(play->title2, "");
    EXPECT_TRUE(draw->colider2d->enabled());
    EXPECT_GT(draw->star4Render->positionCount(), 1);

    // A first-time player holds far too long; the stick stops at the perfect length.
    draw->speed = 10;
    // At 10 units a second the stick needs length / 10 seconds, for example 1.55 seconds for a
    // length of 15.5. Dividing by the frame time turns that into frames, and 40 more hold the
    // press well past the end.
    Hold(static_cast<int>(draw->length / 10 / kFrame) + 40);
    EXPECT_TRUE(StepUntil([&] { return Noted("levelEnd.Show"); }, 30));
    EXPECT_TRUE(Noted("levelEnd.SetData(4)"));
    EXPECT_EQ(levelEnd->icon->path, "ImageData/ANIMAL/1/full");
    EXPECT_FALSE(levelEnd->icon->placeholder);
    // A new player has level 1 open, so passing it raises the highest level to 2.
    EXPECT_EQ(Subject(SubjectType::ANIMAL).maxLevel, 2);
    EXPECT_EQ(Subject(SubjectType::ANIMAL).stars[0], 4);
    // A second Prefs opened on the same path sees what was written to the file, not what the
    // running game holds in memory.
    engine::Prefs disk;
    disk.Open(prefs().path());
    EXPECT_EQ(disk.GetString("UserData"), drawline::ToJsonText(*Game::userData));
}

TEST_F(PlayFlow, ALevelWhoseDataDoesNotLoadGoesBackToTheLevelPages) {
    WriteLevel("ANIMAL", 1, "{}");  // a resource root without the subject of the level
    Game::userData->subType = SubjectType::DRESS;
    Game::userData->levId = 4;
    Game::StartLevel();
    EXPECT_TRUE(Noted("message:关卡数据还在制作中"));
    EXPECT_EQ(journal.back(), "levels.Show");
    EXPECT_TRUE(Noted("play.Hide"));
    // With the collider off and no callback set, a press cannot start a stick and nothing waits
    // for a rating.
    EXPECT_FALSE(draw->colider2d->enabled());
    EXPECT_FALSE(draw->onDrawEnd);
}

TEST_F(PlayFlow, AnEndlessRunGoesOnWhileFloorsEarnThreeStarsAndRecordsNothing) {
    Subject(SubjectType::ANIMAL).stars[0] = 2;
    // The text covers the mode, the current subject and the level as well as the stars, so the
    // later comparison also shows that the floors drawn at random do not overwrite the player's
    // chosen level.
    const std::string before = drawline::ToJsonText(*Game::userData);
    Game::StartEndless();
    EXPECT_EQ(Game::userData->mode, PlayMode::ENDLESS);
    EXPECT_EQ(journal,
              (drawtest::Journal{"mode.Hide", "endlessEnd.Hide", "play.Clear(0.01)", "play.Show"}));
    EXPECT_EQ(play->title, "无尽模式");
    EXPECT_EQ(play->title2, "第1层");
    EXPECT_TRUE(draw->colider2d->enabled());

    EndStick(3);  // exactly 3 stars: the next floor
    EXPECT_EQ(play->title2, "第2层");
    EXPECT_TRUE(draw->colider2d->enabled());
    EndStick(4);
    EXPECT_EQ(play->title2, "第3层");
    EXPECT_FALSE(Noted("endlessEnd.Show"));

    journal.clear();
    EndStick(2);  // fewer than 3: the run ends with the floors cleared before it
    EXPECT_EQ(journal, (drawtest::Journal{"endlessEnd.Show", "endlessEnd.SetCount(2)"}));
    // Floors 1 and 2 were cleared with 3 and 4 stars and floor 3 failed, so the count is 2
    // although the title had reached the third floor.
    EXPECT_EQ(Game::EndlessFloors(), 2);
    // The mode is the one field the run is expected to change; it is put back so that any other
    // difference shows.
    Game::userData->mode = PlayMode::LEVEL;
    EXPECT_EQ(drawline::ToJsonText(*Game::userData), before);

    Game::StartEndless();  // a new run from the first floor
    EXPECT_EQ(play->title2, "第1层");
    EXPECT_EQ(Game::EndlessFloors(), 0);
}

TEST_F(PlayFlow, TheEndlessRunDrawsAnotherLevelWhenTheDrawnOneDoesNotLoad) {
    const std::string level =
        R"({"length":15.5,"star1":6.0,"star2":9.0,"star3":12.0,"star4":14.0,"points":[)"
        R"({"x":0.0,"y":0.0},{"x":0.0,"y":4.0},{"x":4.0,"y":4.0},{"x":4.0,"y":0.0}]})";
    WriteLevel("FURNITURE", 7, level);  // the only level there is
    Game::StartEndless();
    EXPECT_EQ(draw->subType, SubjectType::FURNITURE);
    EXPECT_EQ(draw->levId, 7);
    EXPECT_TRUE(draw->colider2d->enabled());
    EXPECT_EQ(draw->points.size(), 4u);

    std::filesystem::remove_all(eng().resources().root() / "ImageData");
    engine::log::Capture log;
    // The 4 stars clear floor 1 before the search for the next level fails, which is why the run
    // still ends with a count of 1.
    EndStick(4);  // no level left at all: the run ends
    EXPECT_TRUE(log.Contains("no level loads"));
    EXPECT_TRUE(Noted("endlessEnd.SetCount(1)"));
    EXPECT_FALSE(draw->colider2d->enabled());
}

TEST_F(PlayFlow, WithoutADrawingTheStartsOnlySetTheMode) {
    // The test does not touch draw after this; the frame lets the engine finish the removal before
    // the starts look for a drawing.
    engine::Destroy(draw->gameObject());
    Frames(1);
    Game::StartEndless();
    EXPECT_EQ(Game::userData->mode, PlayMode::ENDLESS);
    EXPECT_TRUE(journal.empty());
    Game::StartLevel();
    EXPECT_EQ(Game::userData->mode, PlayMode::LEVEL);
    // Unlike the endless start, which leaves the screens alone here, the level start still
    // switches them before it finds no drawing.
    EXPECT_EQ(journal, (drawtest::Journal{"levelEnd.Hide", "play.Clear(0.01)", "play.Show"}));
}
