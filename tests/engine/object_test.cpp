/*
 * Checks the object tree and its transforms: lookup by index, name and path, reparenting,
 * activity, rotation, layout rectangles and component searches. Each test builds a small tree,
 * changes it and reads the result at once, without stepping a frame, so derived values such as
 * world positions must already be up to date. Inputs that cannot be accepted are expected to leave
 * the old state and log a message.
 */
#include <cmath>

#include "engine_fixture.h"

using engine::Object;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

class ObjectTest : public EngineTest {};

// Compares each axis within 1e-4, since positions pass through float scaling and rotation and need
// not come out exact.
static void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(ObjectTest, ChildrenBySiblingIndexNameAndPath) {
    Object* root = Object::Create("Scroll View");
    Object* vp = Object::Create("Viewport", root);
    Object* content = Object::Create("Content", vp);
    Object* other = Object::Create("Other", root);
    // A path given to FindChild starts below the object, while one given to Find starts with the
    // root's own name. Spaces belong to the names; the slash alone separates them.
    EXPECT_EQ(root->FindChild("Viewport/Content"), content);
    EXPECT_EQ(engine::Find("Scroll View/Viewport/Content"), content);
    EXPECT_EQ(other->siblingIndex(), 1);
    other->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), other);
    // An index past the last child gives null.
    EXPECT_EQ(root->GetChild(5), nullptr);
}

TEST_F(ObjectTest, ReparentKeepsOrDropsWorldPositionAndRefusesCycles) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b");
    a->transform().SetPosition({2, 0, 0});
    a->transform().SetLocalScale({2, 2, 1});
    b->transform().SetPosition({3, 1, 0});
    b->SetParent(a, true);
    ExpectNear(b->transform().position(), {3, 1, 0});
    // The world place is kept, so the local one is worked back through the parent: ((3, 1) - (2,
    // 0)) / 2 = (0.5, 0.5).
    ExpectNear(b->transform().localPosition(), {0.5f, 0.5f, 0});
    Object* c = Object::Create("c");
    c->transform().SetPosition({1, 1, 0});
    c->SetParent(a, false);
    // Here the local place (1, 1) is kept and read under the new parent: (2, 0) + 2 * (1, 1) = (4,
    // 2).
    ExpectNear(c->transform().position(), {4, 2, 0});
    engine::log::Capture cap;
    // b is already a child of a, so this would close a loop; the call reports false and a stays a
    // root.
    EXPECT_FALSE(a->SetParent(b));
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(cap.Contains("cycle"));
}

TEST_F(ObjectTest, ActiveInHierarchyFollowsParents) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b", a);
    a->SetActive(false);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
}

TEST_F(ObjectTest, RotationEulerAndUnnormalisedQuaternionSign) {
    Object* o = Object::Create("o");
    o->transform().SetEulerAngles({0, 0, 270});
    EXPECT_NEAR(o->transform().eulerAngles().z, 270, 1e-3);
    Quat q = o->transform().rotation();
    // A quaternion holds half the angle, so 270 degrees gives 135, where the cosine is about
    // -0.707. Flipping all signs would describe the same turn but fail here.
    EXPECT_NEAR(q.z, std::sin(135 * engine::kDeg2Rad), 1e-5);
    EXPECT_NEAR(q.w, std::cos(135 * engine::kDeg2Rad), 1e-5);  // negative, kept as it is
}

TEST_F(ObjectTest, TranslateAlongOwnAxes) {
    Object* o = Object::Create("o");
    o->transform().SetEulerAngles({0, 0, 90});
    o->transform().Translate({1, 0, 0});
    // After a quarter turn the object's own x axis points along world y; the second move names
    // world space and goes along x.
    ExpectNear(o->transform().position(), {0, 1, 0});
    o->transform().Translate({1, 0, 0}, engine::Space::World);
    ExpectNear(o->transform().position(), {1, 1, 0});
}

TEST_F(ObjectTest, LayoutRectangleAnchoredPositionAndPivotKeepsRect) {
    Object* canvas = Object::CreateUI("Canvas", nullptr, {720, 1280});
    Object* panel = Object::CreateUI("panel", canvas, {200, 100});
    panel->transform().SetAnchors({0, 0}, {0, 0});  // bottom-left corner of the canvas
    panel->transform().SetAnchoredPosition({150, 60});
    // Local positions count from the canvas centre, while the anchors count from its corner. Half
    // of 720 x 1280 is (360, 640), so the result is (-210, -580).
    ExpectNear(panel->transform().localPosition(), {150 - 360, 60 - 640, 0});
    engine::Vec3 before[4], after[4];
    panel->transform().GetWorldCorners(before);
    panel->transform().SetPivot({0, 1});
    panel->transform().GetWorldCorners(after);
    // Moving the pivot alone would shift the rectangle, so the position has to change with it to
    // keep all four corners.
    for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i]);
    // Stretched anchors size the rectangle from the parent.
    Object* full = Object::CreateUI("full", canvas, {0, 0});
    full->transform().SetAnchors({0, 0}, {1, 1});
    // The anchors span the whole parent and the size given is zero, so nothing is added to the
    // parent's 720 x 1280.
    EXPECT_EQ(full->transform().rectSize(), (Vec2{720, 1280}));
}

TEST_F(ObjectTest, ComponentsInChildrenInHierarchyOrderWithOrWithoutInactive) {
    struct Tag : engine::Component {};
    Object* root = Object::Create("root");
    Object* a = Object::Create("a", root);
    Object* b = Object::Create("b", root);
    // Added in the order a, b, root, so a search that followed the order of creation would fail
    // the checks below.
    Tag* ta = a->AddComponent<Tag>();
    Tag* tb = b->AddComponent<Tag>();
    Tag* tr = root->AddComponent<Tag>();
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Tag>(), (std::vector<Tag*>{tr, tb}));
    EXPECT_EQ(root->GetComponentsInChildren<Tag>(true), (std::vector<Tag*>{tr, ta, tb}));
    // The search upwards begins with the object itself.
    EXPECT_EQ(b->GetComponentInParent<Tag>(), tb);
}

TEST_F(ObjectTest, NotANumberPositionIsRefused) {
    engine::log::Capture cap;
    Object* o = Object::Create("o");
    o->transform().SetPosition({NAN, 0, 0});
    EXPECT_EQ(o->transform().position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(cap.Count(engine::log::Level::Warning), 1);
}
