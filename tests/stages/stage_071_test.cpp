#include <cmath>
#include <vector>

#include "app/driver/screen_frame.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "shell/base/scene_names.h"
#include "shell/modes/challenge_main.h"
#include "stage_play.h"
#include "stages/051-100/stage_071.h"

using engine::Vec2;
using engine::Vec3;
using shell::ChallengeMain;
using stages::Stage71H;

namespace {

constexpr float kNear = 1e-3f;
constexpr auto kChallenge = core::PatternNumber::Challenge;

class Stage71Play : public StagePlay {
protected:
    // Presses the object, drags it through the offsets (screen pixels, y down) and lets go.
    void DragBy(const char* name, std::initializer_list<Vec2> offsets) {
        const Vec2 from = game->ScreenPoint(name);
        std::vector<Vec2> path{from};
        for (Vec2 by : offsets) path.push_back(from + by);
        game->driver().DragPath(path);
        game->Frames(1);
    }
    bool AtStart(const char* name, Vec3 start) {
        return Vec3::Distance(game->WorldPosition(name), start) < kNear;
    }
};

}  // namespace

TEST_F(Stage71Play, TheCarrotPulledStraightUpPassesWithoutASoundOrAPop) {
    Enter(71, kChallenge);
    DragBy("carrot", {{0, -150}});
    EXPECT_TRUE(game->IsActive("picture2"));
    EXPECT_FALSE(game->IsActive("picture1"));
    ASSERT_TRUE(game->IsActive("yes"));
    EXPECT_FLOAT_EQ(game->Find("yes")->transform().localScale().x, 1);
    EXPECT_EQ(game->SoundsStarted("pass"), 0);
    EXPECT_TRUE(UntilPassDialog(0.6));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
}

// Whichever way the carrot first goes more than 0.2 sideways, it breaks that way: the cross
// shows without a sound, and half a second later the try is counted and the carrot is back.
// Re-armed, it is pulled out at last by a drag that rises faster than it drifts.
TEST_F(Stage71Play, ASidewaysPullBreaksTheCarrotThatWayAndCountsAsAWrongTry) {
    Enter(71, kChallenge);
    const Vec3 start = game->WorldPosition("carrot");
    struct Pull {
        Vec2 by;
        const char* shown;
    };
    const Pull pulls[] = {
        {{-150, 0}, "picture3"}, {{150, 0}, "picture4"},
        {{150, -50}, "picture4"}, {{-150, -50}, "picture3"},
    };
    int tries = 0;
    for (const Pull& pull : pulls) {
        SCOPED_TRACE(testing::Message() << pull.by.x << "," << pull.by.y);
        DragBy("carrot", {pull.by});
        EXPECT_TRUE(game->IsActive(pull.shown));
        EXPECT_FALSE(game->IsActive("picture1"));
        EXPECT_TRUE(game->IsActive("rong"));
        EXPECT_FALSE(game->IsActive("yes"));
        game->Seconds(0.55);
        EXPECT_EQ(ChallengeMain::Rongtime, ++tries);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_FALSE(game->IsActive(pull.shown));
        EXPECT_TRUE(game->IsActive("picture1"));
        EXPECT_TRUE(AtStart("carrot", start));
    }
    EXPECT_EQ(game->SoundsStarted("fail"), 0);
    DragBy("carrot", {{50, -150}});
    EXPECT_TRUE(game->IsActive("picture2"));
    EXPECT_TRUE(UntilPassDialog(0.6));
}

TEST_F(Stage71Play, ADragDownChangesNothingUntilItDriftsSideways) {
    Enter(71, kChallenge);
    const Vec3 start = game->WorldPosition("carrot");
    DragBy("carrot", {{0, 150}});
    game->Seconds(0.6);
    EXPECT_TRUE(game->IsActive("picture1"));
    EXPECT_FALSE(game->IsActive("rong") || game->IsActive("yes"));
    EXPECT_NEAR(game->WorldPosition("carrot").y, start.y - 1.5f, 0.05f);  // left where let go

    DragBy("carrot", {{30, 0}});
    EXPECT_TRUE(game->IsActive("picture4"));
    EXPECT_TRUE(game->IsActive("rong"));
}

// A weed held still does nothing; one moved, even when put back within a pixel, pops the
// cross with its sound and goes home when the try is counted.
TEST_F(Stage71Play, MovingAWeedAtAllIsAWrongTry) {
    Enter(71, kChallenge);
    const Vec3 start = game->WorldPosition("weed1");
    ASSERT_TRUE(game->driver().Press("weed1"));
    game->Frames(10);
    game->driver().Release();
    game->Seconds(1);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);

    DragBy("weed1", {{80, 0}, {1, 0}});
    EXPECT_TRUE(game->IsActive("rong"));
    EXPECT_EQ(game->SoundsStarted("fail"), 1);
    EXPECT_TRUE(game->IsActive("picture1"));  // the carrot's state is untouched
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_TRUE(AtStart("weed1", start));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
}

namespace {

// The slingshot form, put in place of the stage's own scene.
class Stage71SlingshotPlay : public Stage71Play {
protected:
    void EnterSlingshot(core::PatternNumber mode = core::PatternNumber::Puzzle) {
        Enter(71, mode);
        engine::SceneManager& scenes = engine::Engine::Get().scenes();
        scenes.UnloadScene(shell::StageScene(71));
        scenes.LoadScene(stages::kStage71SlingshotScene, engine::LoadMode::Additive);
        ASSERT_TRUE(game->StepUntil(
            [this] { return game->IsSceneLoaded(stages::kStage71SlingshotScene) &&
                            game->Find("handle"); }));
        game->Frames(2);
        handle = game->Find("handle")->GetComponent<Stage71H>();
        ASSERT_NE(handle, nullptr);
    }
    // Where a point local to the slingshot is on the screen.
    Vec2 SlingPoint(Vec2 local) {
        return ScreenOf(game->WorldPosition("sling") + Vec3{local.x, local.y, 0} * 0.01f);
    }
    void MoveFinger(Vec2 to) {
        engine::Engine::Get().input().PointerMove(0, driver::ToEngine(to));
        game->Frames(2);
    }
    engine::Object* Band() { return game->Find("Game"); }

    Stage71H* handle = nullptr;
};

}  // namespace

// While pulled the band turns its up to the finger and stretches with the pull; let go down
// and a little right, far enough, the tick pops with its sound and the stage passes.
TEST_F(Stage71SlingshotPlay, APullFarDownAndALittleRightPasses) {
    EnterSlingshot(kChallenge);
    engine::log::Capture log;
    ASSERT_TRUE(game->driver().Press("handle"));
    game->Frames(2);
    const Vec2 release = SlingPoint({100, -490});
    MoveFinger(release);
    const Vec3 band = Band()->transform().position();
    const Vec3 finger = game->WorldPosition("handle");  // the handle sits under the finger
    const Vec3 toFinger = (finger - band) / Vec3::Distance(finger, band);
    const Vec3 up = Band()->transform().up();
    EXPECT_NEAR(up.x * toFinger.x + up.y * toFinger.y, 1, 1e-3);
    EXPECT_NEAR(Band()->transform().localScale().y, Stage71H::BandScale(handle->dis), 1e-4);
    EXPECT_NEAR(handle->dis, std::hypot(154.f, 490.f), 1);

    game->driver().Release(release);
    game->Frames(1);
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_EQ(game->SoundsStarted("pass"), 1);
    EXPECT_TRUE(log.Contains("pull"));
    EXPECT_TRUE(UntilPassDialog(1.1));
    EXPECT_EQ(ChallengeMain::Rongtime, 0);
}

// The release window: local x strictly between 30 and 160, a pull of at least 500.
TEST_F(Stage71SlingshotPlay, TheReleaseWindowExcludesItsEdgesAndTakesAPullOfExactly500) {
    EnterSlingshot(kChallenge);
    struct Release {
        Vec3 at;  // the handle's local position
        bool passes;
    };
    const Release releases[] = {
        {{30, -520}, false},  {{160, -520}, false}, {{100, -300}, false},
        {{0, -600}, false},   {{86, -480}, true},  // 140 by 480 from the band: exactly 500
    };
    int tries = 0;
    for (const Release& r : releases) {
        SCOPED_TRACE(testing::Message() << r.at.x << "," << r.at.y);
        handle->transform().SetLocalPosition(r.at);
        handle->MoveEnd();
        EXPECT_EQ(game->IsActive("yes"), r.passes);
        EXPECT_EQ(game->IsActive("rong"), !r.passes);
        if (r.passes) break;
        game->Seconds(0.55);
        EXPECT_EQ(ChallengeMain::Rongtime, ++tries);
        EXPECT_FALSE(game->IsActive("rong"));
        EXPECT_NEAR(Band()->transform().localScale().y, 1, 1e-6);
    }
    EXPECT_FLOAT_EQ(handle->dis, 500);
    EXPECT_TRUE(UntilPassDialog(1.1));
}

// After the pass a release is judged again: a bad one shows the cross, and its wrong try is
// counted before the pass dialog opens.
TEST_F(Stage71SlingshotPlay, AReleaseAfterThePassIsJudgedAgain) {
    EnterSlingshot(kChallenge);
    const Vec3 start = game->WorldPosition("handle");
    game->driver().DragPath({game->ScreenPoint("handle"), SlingPoint({100, -490})});
    ASSERT_TRUE(game->IsActive("yes"));
    game->driver().DragPath({game->ScreenPoint("handle"), SlingPoint({-100, -490})});
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.55);
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
    EXPECT_LT(Vec3::Distance(game->WorldPosition("handle"), start), kNear);
    EXPECT_TRUE(UntilPassDialog(1));
}

TEST_F(Stage71SlingshotPlay, TheBandShrinksBelowItsRestLengthAndToATenthOnItsRoot) {
    EnterSlingshot();
    ASSERT_TRUE(game->driver().Press("handle"));
    game->Frames(2);
    MoveFinger(SlingPoint({-54, -50}));
    EXPECT_LT(Band()->transform().localScale().y, 1);
    MoveFinger(ScreenOf(Band()->transform().position()));
    EXPECT_NEAR(Band()->transform().localScale().y, 0.1f, 0.01f);
    game->driver().Release();
    game->Frames(1);
    EXPECT_TRUE(game->IsActive("rong"));
}

// Wherever the screen is held, the aim turns to face the finger.
TEST_F(Stage71SlingshotPlay, TheAimFacesTheFingerWhereverTheScreenIsHeld) {
    EnterSlingshot();
    const Vec2 aim = game->ScreenPoint("aim");
    struct Hold {
        Vec2 at;
        float angle;  // the aim's z angle
    };
    for (const Hold& hold : {Hold{aim + Vec2{-200, 0}, 90}, Hold{aim + Vec2{200, 0}, 270},
                             Hold{aim + Vec2{0, -200}, 0}, Hold{aim + Vec2{0, 200}, 180}}) {
        SCOPED_TRACE(hold.angle);
        game->driver().Press(hold.at);
        game->Frames(2);
        const float z = game->Find("aim")->transform().eulerAngles().z;
        EXPECT_NEAR(std::fmod(z + 360.f, 360.f), hold.angle, 0.5f);
        game->driver().Release();
        game->Frames(1);
    }
}
