/*
 * Checks how an animator state's pose callback is driven: its progress runs from 0 to 1 in scaled
 * time, and it can run beside sprite frames. SetUp builds one object with a poseless idle state
 * and a one-second state whose callback stores each progress value and scales the object by it.
 * The tests step the engine, then compare the object's transform and the stored values.
 */
#include <vector>

#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine_fixture.h"

using engine::Animator;
using engine::Object;
using engine::Vec3;

namespace {

// An animator whose "shrink" state, triggered by "go", scales its object from 1 to 0 over
// one second without showing any frames.
class AnimatorPose : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = Object::Create("piece");
        animator = object->AddComponent<Animator>();
        animator->AddState("idle", 1.0f, true);
        Animator::State& shrink = animator->AddState("shrink", 1.0f);
        // The lambda holds this, so it writes into the running fixture's list; gtest makes a new
        // fixture for each test, so the list starts empty.
        shrink.pose = [this](Object& o, float progress) {
            seen.push_back(progress);
            float s = 1 - progress;
            o.transform().SetLocalScale({s, s, s});
        };
        animator->AddTransition(std::string(Animator::kAnyState), "go", "shrink");
    }
    float scale() const { return object->transform().localScale().x; }

    Object* object = nullptr;
    Animator* animator = nullptr;
    std::vector<float> seen;
};

}  // namespace

TEST_F(AnimatorPose, APoseFollowsThePassInScaledTimeAndEndsAtItsLastMoment) {
    Frames(1);
    EXPECT_TRUE(seen.empty()) << "the idle state has no pose";
    animator->SetTrigger("go");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front(), 0) << "posed as the state starts";
    EXPECT_EQ(scale(), 1);

    Seconds(0.5);
    // Half of the one-second state has passed, so the scale is 1 - 0.5. The tolerance covers one
    // frame of 1/60 s, about 0.017.
    EXPECT_NEAR(scale(), 0.5f, 0.02f);
    eng().time().timeScale = 0;
    Frames(20);
    EXPECT_NEAR(scale(), 0.5f, 0.02f) << "no time, no movement";
    eng().time().timeScale = 1;

    // 0.5 + 0.7 s overshoots the one-second length, so the last progress must be held at exactly 1
    // for the scale to equal 0.
    Seconds(0.7);
    EXPECT_EQ(scale(), 0) << "a one-shot state rests on its end pose";
    EXPECT_FALSE(animator->IsPlaying());
    size_t posed = seen.size();
    Frames(5);
    EXPECT_EQ(seen.size(), posed) << "a stopped state is not posed again";
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST_F(AnimatorPose, APoseRunsBesideTheFramesOfTheSameState) {
    auto frame = std::make_shared<engine::Sprite>();
    frame->name = "spark";
    engine::SpriteAnimation spark{"spark", {frame}, 10, false};
    Animator::State& state = animator->AddState("spark", spark);
    state.pose = [](Object& o, float progress) {
        o.transform().SetLocalPosition({progress, 0, 0});
    };
    auto* target = object->AddComponent<engine::SpriteRenderer>();
    animator->Play("spark");
    // Play shows the sprite at once, before any frame is stepped.
    ASSERT_TRUE(target->sprite());
    EXPECT_EQ(target->sprite()->name, "spark");
    Seconds(0.2);
    EXPECT_EQ(object->transform().localPosition().x, 1.0f);
    EXPECT_LT(Vec3::Distance(object->transform().localScale(), {1, 1, 1}), 1e-6f)
        << "another state's pose does not run";
}
