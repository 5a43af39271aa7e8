/*
 * Drags two clouds onto the sun and follows the rain that fills the pond, step by step, until the
 * stage passes. DragOntoSun reports how long ago the cloud settled, because the drag goes on
 * stepping frames after that and the rain's clock is already running. The timetable in the first
 * test starts from that moment. The second test drops each cloud short of the sun and watches it
 * during the drag, since afterwards it is back at its start.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math.h"
#include "stage_play.h"

using engine::Vec3;

namespace {

constexpr float kNear = 1e-3f;

class Stage36Play : public StagePlay {
protected:
    // Slides a cloud sideways by `dx` world units (aimed a little low, as a finger would).
    void Slide(const char* cloud, float dx) {
        const Vec3 at = game->WorldPosition(cloud);
        game->driver().Drag(ScreenOf(at), ScreenOf({at.x + dx, at.y - 0.3f, 0}));
    }
    bool Settled(const char* cloud, const char* onSun) {
        return !game->IsActive(cloud) && game->IsActive(onSun);
    }
    // Drags a cloud onto the sun; the seconds since it settled there, on the way.
    double DragOntoSun(const char* cloud) {
        // Stays -1 until the first frame in which the cloud is hidden; a drag that never settles
        // it returns -1, which the callers' ASSERT_GE catches.
        long settledAt = -1;
        game->driver().afterFrame = [&] {
            if (settledAt < 0 && !game->IsActive(cloud))
                settledAt = game->driver().framesStepped();
            return true;
        };
        EXPECT_TRUE(game->driver().Drag(cloud, "sun"));
        // The hook refers to the local settledAt, so it must be cleared before this function
        // returns.
        game->driver().afterFrame = nullptr;
        if (settledAt < 0) return -1;
        // Frames are turned into seconds at 60 a second: a cloud settled 12 frames ago gives 0.2.
        return static_cast<double>(game->driver().framesStepped() - settledAt) / 60;
    }
};

}  // namespace

TEST_F(Stage36Play, BothCloudsOnTheSunRainInStepsFillThePondAndPass) {
    Enter(36);
    ASSERT_GE(DragOntoSun("yun"), 0);
    EXPECT_TRUE(Settled("yun", "yunOnSun"));
    game->Seconds(3);
    EXPECT_FALSE(game->IsActive("rain")) << "one cloud on the sun starts nothing";

    const double sinceSettled = DragOntoSun("yun1");
    ASSERT_GE(sinceSettled, 0);
    // The first check is due at 0.45 s, so the drag must have used up less than that for the wait
    // to stay positive.
    ASSERT_LT(sinceSettled, 0.4);
    EXPECT_TRUE(Settled("yun1", "yun1OnSun"));
    // From the second cloud settling: 0.5 s, then three steps of 1 s to the tick.
    struct Step {
        double at;
        const char* shown;
        const char* hidden;
    };
    // Times are absolute and must not decrease, as the loop waits only for the difference; the
    // second row at 1.55 waits 0 s and checks another pair at the same moment.
    const Step steps[] = {{0.45, "lWater", "rain"},
                          {0.55, "rain", "MWater"},
                          {1.55, "MWater", "rain"},
                          {1.55, "rain1", "MMWater"},
                          {2.55, "MMWater", "lWater"},
                          {3.45, "MMWater", "yes"},
                          {3.55, "MMMWater", "MMWater"}};
    double now = sinceSettled;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        game->Seconds(s.at - now);
        now = s.at;
        EXPECT_TRUE(game->IsActive(s.shown));
        EXPECT_FALSE(game->IsActive(s.hidden));
    }
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(game->IsActive("MWater")) << "the middle water stays under the full pond";
    // This reaches 4.4 s after settling, about 0.9 s after the tick; the dialog must then open by
    // 4.7 s.
    game->Seconds(0.85);
    EXPECT_FALSE(PassDialogOpen());
    EXPECT_TRUE(UntilPassDialog(0.3));
}

TEST_F(Stage36Play, ACloudSlidesOnlySidewaysAndJumpsBackWhenDroppedShortOfTheSun) {
    Enter(36);
    for (auto [cloud, dx] : {std::pair{"yun", 0.3f}, std::pair{"yun1", -0.3f}}) {
        SCOPED_TRACE(cloud);
        const Vec3 home = game->WorldPosition(cloud);
        float farthest = 0, drift = 0;
        game->driver().afterFrame = [&] {
            const Vec3 p = game->WorldPosition(cloud);
            farthest = std::max(farthest, std::abs(p.x - home.x));
            drift = std::max(drift, std::abs(p.y - home.y));
            return true;
        };
        Slide(cloud, dx);
        game->driver().afterFrame = nullptr;
        EXPECT_GT(farthest, 0.2f) << "it followed the finger";
        // Slide aims 0.3 lower, so a cloud that also followed the finger's height would drift far
        // beyond kNear.
        EXPECT_LT(drift, kNear) << "and kept its height";
        EXPECT_LT(Vec3::Distance(game->WorldPosition(cloud), home), kNear);
        EXPECT_TRUE(game->IsActive(cloud));
    }
    game->Seconds(2);
    EXPECT_FALSE(game->IsActive("rain"));
    EXPECT_FALSE(game->IsActive("yunOnSun"));
}
