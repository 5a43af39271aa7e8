/*
 * Loads every level of every subject through the drawing and checks it as a player would meet it.
 * Each must satisfy the authoring rules, allow every rating at normal play speed, have an outline
 * of its own and come with three usable pictures. Reachable imitates the growth of the stick frame
 * by frame to find the ratings that can really be hit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "draw_fixture.h"
#include "drawline/level_data.h"
#include "drawline/level_rules.h"
#include "drawline/rating.h"

using drawline::SubjectType;

namespace {

class ShippedLevels : public drawtest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        BuildScene();
    }
};

// Every rating a player can stop at, holding the press frame after frame at 60 frames a
// second and the default speed, as the drawing grows its stick.
std::set<std::pair<int, bool>> Reachable(const drawline::LevelNumbers& level) {
    std::set<std::pair<int, bool>> out;
    // About 0.167 units a frame. A rating band narrower than this can fall between two frames, so
    // correct thresholds alone do not prove that a rating can be earned.
    const float growth = 10 * static_cast<float>(1.0 / 60);
    float len = 0;
    // Going one unit past the length is enough to reach a stick that is too long.
    while (len < level.length + 1) {
        len += growth;
        // Sticks below the minimum are left out of the ratings, so the too-short rating has to be
        // reachable between that minimum and star1.
        if (len < drawline::kMinStickLength) continue;
        drawline::Rating r = drawline::RateStick(len, level);
        out.insert({r.star, r.bShort});
    }
    return out;
}

}  // namespace

TEST_F(ShippedLevels, EveryLevelLoadsFollowsTheRulesAndCanBeEarnedAtEveryRating) {
    // Zero stars count twice, once as too short and once as too long.
    const std::set<std::pair<int, bool>> everyRating = {{0, true},  {1, false}, {2, false},
                                                        {3, false}, {4, false}, {0, false}};
    std::set<std::vector<std::pair<float, float>>> outlines;
    for (int t = 0; t < drawline::kSubjectCount; ++t) {
        for (int lev = 1; lev <= drawline::kLevelsPerSubject; ++lev) {
            const std::string name =
                std::string(drawline::SubjectName(SubjectType(t))) + " " + std::to_string(lev);
            SCOPED_TRACE(name);
            draw->subType = SubjectType(t);
            draw->levId = lev;
            ASSERT_TRUE(draw->LoadData());
            const drawline::LevelNumbers level = draw->Numbers();
            EXPECT_EQ(drawline::AuthoringProblem(level), "");
            // A stick that stops exactly at the full length must be perfect.
            EXPECT_EQ(drawline::RateStick(draw->length, level).star, 4);
            EXPECT_EQ(Reachable(level), everyRating);

            std::vector<std::pair<float, float>> outline;
            float extent = 0;
            for (const engine::Vec3& p : draw->points) {
                outline.emplace_back(p.x, p.y);
                // The farthest any point lies from the origin along x or y. A centred square
                // picture covers the outline if half its side is at least this.
                extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
            }
            // Outlines match when their points are equal in the same order; the same shape begun
            // at another corner counts as different.
            EXPECT_TRUE(outlines.insert(outline).second) << "the same outline as another level";

            // The pictures: square, centred on the origin and covering the outline.
            for (const char* picture : {"simple", "medium", "full"}) {
                engine::SpriteRef sprite = eng().resources().LoadSprite(drawline::LevelResourcePath(
                    drawline::SubjectName(SubjectType(t)), lev, picture));
                ASSERT_TRUE(sprite);
                EXPECT_FALSE(sprite->placeholder) << picture;
                EXPECT_EQ(sprite->width, sprite->height) << picture;
                EXPECT_GE(sprite->width / sprite->pixelsPerUnit / 2, extent) << picture;
            }
        }
    }
    // Four subjects of twelve levels; this also fails if the loops above cover fewer.
    EXPECT_EQ(outlines.size(), 48u);
}
