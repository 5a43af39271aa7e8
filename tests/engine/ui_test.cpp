/*
 * Drives the UI through its input and checks what gets hit, which component receives the event and
 * what is drawn. Pointer and key calls are followed by a frame, which delivers them, and most
 * pointer helpers of the fixture do both. Recorder and Counter turn deliveries into strings, and
 * the tests compare whole lists, so missing, extra and misordered calls all show. Expected
 * positions rest on a 720 by 1280 screen, a camera at the origin and canvases scaled by 0.01.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_events.h"
#include "engine_fixture.h"

using engine::Button;
using engine::Canvas;
using engine::Color;
using engine::DrawItem;
using engine::Event;
using engine::Image;
using engine::InputField;
using engine::Object;
using engine::PointerEvent;
using engine::PointerEventKind;
using engine::Scrollbar;
using engine::ScrollRect;
using engine::Text;
using engine::Toggle;
using engine::Vec2;

namespace {

// Indexed by the enum's number, so the names have to stay in the enum's order and cover each kind
// passed in.
const char* KindName(PointerEventKind k) {
    static const char* names[] = {"Down", "Up",        "Click", "Enter",
                                  "Exit", "BeginDrag", "Drag",  "EndDrag"};
    return names[static_cast<int>(k)];
}

// Notes every pointer event it takes as "object:Kind"; takes only the kinds in `kinds`.
class Recorder : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler,
                 public engine::PointerEventFilter {
public:
    // Not owned. While it is null, events still update `last` but are not written down.
    std::vector<std::string>* log = nullptr;
    // Drag kinds are left out by default, so a test that wants them has to name them.
    std::set<PointerEventKind> kinds = {
        PointerEventKind::PointerDown, PointerEventKind::PointerUp, PointerEventKind::PointerClick,
        PointerEventKind::PointerEnter, PointerEventKind::PointerExit};
    // A copy, so that a test can look at the event after its delivery is over.
    PointerEvent last;

    // The class implements all the handler interfaces, so this answer is what lets a kind pass by
    // and go on to a parent.
    bool HandlesPointerEvent(PointerEventKind k) const override { return kinds.count(k) != 0; }
    void Note(PointerEventKind k, const PointerEvent& e) {
        last = e;
        if (log) log->push_back(name() + ":" + KindName(k));
    }
    void OnPointerDown(const PointerEvent& e) override { Note(PointerEventKind::PointerDown, e); }
    void OnPointerUp(const PointerEvent& e) override { Note(PointerEventKind::PointerUp, e); }
    void OnPointerClick(const PointerEvent& e) override { Note(PointerEventKind::PointerClick, e); }
    void OnPointerEnter(const PointerEvent& e) override { Note(PointerEventKind::PointerEnter, e); }
    void OnPointerExit(const PointerEvent& e) override { Note(PointerEventKind::PointerExit, e); }
    void OnBeginDrag(const PointerEvent& e) override { Note(PointerEventKind::BeginDrag, e); }
    void OnDrag(const PointerEvent& e) override { Note(PointerEventKind::Drag, e); }
    void OnEndDrag(const PointerEvent& e) override { Note(PointerEventKind::EndDrag, e); }
};

// A handler target for event bindings.
class Counter : public engine::Component {
public:
    std::vector<std::string> calls;
    // Records the name of the object it sits on, which shows whether the original or a copy was
    // called.
    void Hit() { calls.push_back(name()); }
    void Number(int n) { calls.push_back(std::to_string(n)); }
    void Word(const std::string& w) { calls.push_back(w); }
    void Target(Object* o) { calls.push_back(o ? o->name() : "null"); }
    void Flag(bool b) { calls.push_back(b ? "on" : "off"); }
    // Written in hundredths and rounded, so 0.25 becomes "25" and no float formatting gets into
    // the comparison.
    void Value(float v) { calls.push_back(std::to_string(static_cast<int>(v * 100 + 0.5f))); }
    void Typed(std::string s) { calls.push_back(s); }
    void Saw(const PointerEvent& e) { calls.push_back("finger " + std::to_string(e.finger)); }
};

// Screen point of a canvas pixel position: with the camera at the origin and a canvas scale of
// 0.01, a canvas pixel is a screen pixel and the canvas origin is the screen's centre.
Vec2 S(float x, float y) {
    // Half of the 720 by 1280 screen, with y going up: S(-100, 0) is (260, 640).
    return {360 + x, 640 + y};
}

class UITest : public EngineTest {
protected:
    // The camera stays at the origin, which S() depends on. A test that moves it has to work out
    // its screen positions itself.
    void SetUp() override {
        EngineTest::SetUp();
        Object::Create("Main Camera")->AddComponent<engine::Camera>();
    }

    engine::Input& in() { return eng().input(); }
    engine::UIEvents& ui() { return eng().ui(); }

    // At a scale of 0.01 a canvas pixel is a hundredth of a world unit, so 100 screen pixels make
    // one unit. An overlay canvas ignores the camera but lands on the same pixels.
    Object* MakeCanvas(const std::string& name, int order = 0, bool overlay = false) {
        Object* o = Object::CreateUI(name, nullptr, {720, 1280});
        o->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        auto* c = o->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        c->SetOverlay(overlay);
        return o;
    }

    // The position is the box's centre relative to its parent's centre, so a box of 100 at x = 100
    // covers 50 to 150. Its Image is what makes it visible and able to take hits.
    Object* Box(const std::string& name, Object* parent, Vec2 pos, Vec2 size = {100, 100}) {
        Object* o = Object::CreateUI(name, parent, size);
        o->transform().SetAnchoredPosition(pos);
        o->AddComponent<Image>();
        return o;
    }

    // The recorders of a test write to the same log, so it also shows the order of events between
    // objects.
    Recorder* Record(Object* o) {
        auto* r = o->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }

    // Asked twice: the first question after a change may be answered without the cached
    // bounds of the subtrees that changed, the second with them.
    std::string HitName(Vec2 screen) {
        auto name = [](engine::Graphic* g) { return g ? g->gameObject()->name() : "none"; };
        std::string first = name(ui().RaycastTop(screen));
        std::string second = name(ui().RaycastTop(screen));
        // Two different answers are joined into one text that equals no expected name, so the
        // comparison fails and shows both.
        return first == second ? first : first + " then " + second;
    }

    // The frame in each of these helpers keeps press, move and release in frames of their own, so
    // each is handled before the next arrives.
    void Press(Vec2 p, int finger = 0) {
        in().PointerDown(finger, p);
        Frames(1);
    }
    void MoveTo(Vec2 p, int finger = 0) {
        in().PointerMove(finger, p);
        Frames(1);
    }
    void Release(Vec2 p, int finger = 0) {
        in().PointerUp(finger, p);
        Frames(1);
    }
    // Press and release both arrive in the one frame that follows.
    void Tap(Vec2 p) {
        in().Tap(p);
        Frames(1);
    }

    // From back to front, as the draw list has them. Items that are hidden, transparent or wholly
    // clipped are missing from it.
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const DrawItem& item : engine::BuildDrawList().items)
            names.push_back(item.object->name());
        return names;
    }
};

// ---------------------------------------------------------------- hits

TEST_F(UITest, TopmostHitFollowsDrawOrder) {
    Object* high = MakeCanvas("High", 5);
    Object* low = MakeCanvas("Low", 0);
    Box("InHigh", high, {0, 0});
    Object* back = Box("Back", low, {0, 0}, {400, 400});
    Box("Front", low, {100, 0});
    Box("Child", back, {-100, 0});
    Box("Later", low, {-100, 0});

    EXPECT_EQ(HitName(S(0, 0)), "InHigh") << "the higher sorting order wins, though loaded first";
    EXPECT_EQ(HitName(S(100, 0)), "Front") << "a later sibling covers an earlier one's child";
    EXPECT_EQ(HitName(S(-100, 0)), "Later");
    EXPECT_EQ(HitName(S(0, 150)), "Back");
    EXPECT_EQ(HitName(S(300, 300)), "none");

    high->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(HitName(S(0, 0)), "Back");
    // Its order of -10 is the lowest of all, which shows that overlay canvases are not sorted
    // among the others.
    Object* over = MakeCanvas("Overlay", -10, true);
    Box("OnTop", over, {0, 0});
    EXPECT_EQ(HitName(S(0, 0)), "OnTop") << "an overlay canvas is above every other";
}

// Being drawn and taking hits are separate: the glass has an alpha of 0, so it takes the hit but
// is not in the draw list, while the label on top is drawn and takes none.
TEST_F(UITest, RaycastTargetsDecideWhatTakesHits) {
    Object* canvas = MakeCanvas("Canvas");
    Object* under = Box("Under", canvas, {0, 0});
    Object* glass = Box("Glass", canvas, {0, 0});
    glass->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    Object* label = Object::CreateUI("Label", canvas, {100, 100});
    label->AddComponent<Text>()->text = "说明";

    EXPECT_EQ(HitName(S(0, 0)), "Glass") << "a transparent target still takes the hit";
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Under", "Label"}));
    glass->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(HitName(S(0, 0)), "Under") << "text and non-targets let hits through";
    // Switching the component off, unlike clearing raycastTarget, removes it from drawing as well.
    under->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitName(S(0, 0)), "none");
}

TEST_F(UITest, ViewportsClipHitsAndDrawing) {
    Object* canvas = MakeCanvas("Canvas");
    Object* view = Box("View", canvas, {0, 0}, {200, 200});
    // The scroll rect clips its content to its own rectangle, here -100 to 100 both ways.
    auto* scroll = view->AddComponent<ScrollRect>();
    Object* content = Object::CreateUI("Content", view, {200, 600});
    scroll->content = content;
    Box("Inside", content, {0, 50});
    Box("Outside", content, {0, 250});
    // Covers y from -170 to -70, of which only -100 to -70 shows. That is why -90 hits it below
    // and -150 does not, though both lie inside the box.
    Box("Straddling", content, {0, -120});
    Object* masked = Box("Masked", canvas, {250, 0}, {50, 50});
    masked->AddComponent<engine::RectMask>();
    // Covers y from 50 to 70, while its mask ends at 25, so nothing of it is left.
    Box("Spill", masked, {0, 60}, {20, 20});

    EXPECT_EQ(HitName(S(0, 50)), "Inside");
    EXPECT_EQ(HitName(S(0, 250)), "none") << "outside the viewport: hidden and not hit";
    EXPECT_EQ(HitName(S(0, -90)), "Straddling");
    EXPECT_EQ(HitName(S(0, -150)), "none");
    EXPECT_EQ(HitName(S(250, 60)), "none") << "a rect mask clips the same way";

    std::vector<DrawItem> items = engine::BuildDrawList().items;
    std::vector<std::string> names;
    for (const DrawItem& i : items) names.push_back(i.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"View", "Inside", "Straddling", "Masked"}));
    // The viewport does not clip its own image, only what is inside it. The clip rectangle is in
    // screen pixels and starts at the lower left corner: 360 - 100 and 640 - 100.
    EXPECT_FALSE(items[0].clipped);
    ASSERT_TRUE(items[2].clipped);
    EXPECT_FLOAT_EQ(items[2].clip.x, 260);
    EXPECT_FLOAT_EQ(items[2].clip.y, 540);
    EXPECT_FLOAT_EQ(items[2].clip.width, 200);
}

// Hits are worked out from what the engine keeps about each canvas (its tree, the bounds of
// its subtrees): every change to the hierarchy after a first hit test must show in the next.
TEST_F(UITest, HitsFollowObjectsAsTheyComeGoAndMove) {
    Object* canvas = MakeCanvas("Canvas");
    Object* other = MakeCanvas("Other", 1);
    // Has no graphic of its own, so it takes no hits and only passes its changes on to its
    // children.
    Object* group = Object::CreateUI("Group", canvas, {720, 1280});
    Object* a = Box("A", group, {0, 0});
    ASSERT_EQ(HitName(S(0, 0)), "A");

    Object* b = Object::CreateUI("B", group, {100, 100});
    b->transform().SetAnchoredPosition({200, 0});
    EXPECT_EQ(HitName(S(200, 0)), "none") << "no graphic yet";
    b->AddComponent<Image>();
    EXPECT_EQ(HitName(S(200, 0)), "B") << "a graphic added";

    a->SetActive(false);
    EXPECT_EQ(HitName(S(0, 0)), "none") << "deactivated";
    a->SetActive(true);
    group->SetActive(false);
    EXPECT_EQ(HitName(S(0, 0)), "none") << "its parent deactivated";
    group->SetActive(true);
    EXPECT_EQ(HitName(S(0, 0)), "A") << "active again";

    a->transform().SetAnchoredPosition({0, 300});
    EXPECT_EQ(HitName(S(0, 0)), "none") << "moved away";
    EXPECT_EQ(HitName(S(0, 300)), "A");
    // Doubling the parent takes A from y = 300 to 600; the quarter turn that follows takes it on
    // to x = -600. That point is off the screen, and the hit test answers there too.
    group->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(HitName(S(0, 600)), "A") << "its parent scaled";
    group->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(HitName(S(-600, 0)), "A") << "its parent turned";
    group->transform().SetLocalEulerAngles({0, 0, 0});
    group->transform().SetLocalScale({1, 1, 1});
    // Now 400 wide, A reaches from -200 to 200 around x = 0, so 150 is inside where the old half
    // width of 50 fell short.
    a->transform().SetSizeDelta({400, 100});
    EXPECT_EQ(HitName(S(150, 300)), "A") << "grown";
    // With its lower left corner as pivot and the position at 0, A covers 0 to 400 across and 0 to
    // 100 up.
    a->transform().SetPivot({0, 0});
    a->transform().SetAnchoredPosition({0, 0});
    EXPECT_EQ(HitName(S(350, 50)), "A") << "its pivot moved to a corner";

    // Passing false keeps the local values, so A covers the same pixels under its new canvas.
    a->SetParent(other, false);
    EXPECT_EQ(HitName(S(350, 50)), "A") << "moved to the canvas above";
    other->GetComponent<Canvas>()->SetSortingOrder(-1);
    b->SetParent(other, false);
    EXPECT_EQ(HitName(S(200, 0)), "B") << "both in the lower canvas now, the later on top";
    // As first sibling B is drawn before A. The point tested lies on A's lower edge, which counts
    // as inside.
    b->SetSiblingIndex(0);
    EXPECT_EQ(HitName(S(200, 0)), "A") << "reordered";
    a->SetParent(nullptr, false);
    EXPECT_EQ(HitName(S(350, 50)), "none") << "out of every canvas";

    engine::Destroy(b);
    EXPECT_EQ(HitName(S(200, 0)), "B") << "removed only at the end of the frame";
    Frames(1);
    EXPECT_EQ(HitName(S(200, 0)), "none");
}

TEST_F(UITest, HitsFollowSizesComponentsAndScenes) {
    Object* canvas = MakeCanvas("Canvas");
    Object* frame = Object::CreateUI("Frame", canvas, {200, 200});
    Object* fill = Box("Fill", frame, {0, 0});
    // Anchors at opposite corners and a size delta of 0 make the box as large as its parent.
    // Growing the frame from 200 to 400 moves the edge from x = 100 to 200, so 190 becomes a hit.
    fill->transform().SetAnchors({0, 0}, {1, 1});
    fill->transform().SetSizeDelta({0, 0});
    ASSERT_EQ(HitName(S(90, 0)), "Fill");
    frame->transform().SetSizeDelta({400, 200});
    EXPECT_EQ(HitName(S(190, 0)), "Fill") << "stretched with its parent";

    Object* inner = Box("Inner", frame, {0, 0});
    ASSERT_EQ(HitName(S(0, 0)), "Inner");
    // A nested canvas takes its subtree out of the parent canvas's order. At -5 it lies below the
    // outer canvas, which has 0, though it is a child of it.
    inner->AddComponent<Canvas>()->SetSortingOrder(-5);
    EXPECT_EQ(HitName(S(0, 0)), "Fill") << "a canvas of its own, drawn below";

    eng().scenes().Register("Extra", [this](engine::Scene&) {
        Box("Popup", MakeCanvas("ExtraCanvas", 10), {0, 0});
    });
    eng().scenes().LoadScene("Extra", engine::LoadMode::Additive);
    Frames(2);
    ASSERT_EQ(HitName(S(0, 0)), "Popup");
    eng().scenes().UnloadScene("Extra");
    // Asked without a frame in between, so the unload itself has to take the canvas out of hit
    // testing.
    EXPECT_EQ(HitName(S(0, 0)), "Fill") << "the removed scene's canvas is out at once";
}

// ---------------------------------------------------------------- pointer events

TEST_F(UITest, ClickNeedsPressAndReleaseOnTheSameElement) {
    Object* canvas = MakeCanvas("Canvas");
    Record(Box("A", canvas, {-100, 0}));
    Record(Box("B", canvas, {100, 0}));

    Press(S(-100, 0));
    EXPECT_EQ(ui().pressedObject(0)->name(), "A");
    // Ten pixels off in each direction, still on A and too short a way to count as a drag, so it
    // remains a click.
    Release(S(-90, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}));

    log.clear();
    Press(S(-100, 0));
    // Enter and Exit follow the finger while it is down, but the press stays with A. That is why A
    // gets the Up although the finger is over B.
    MoveTo(S(100, 0));
    Release(S(100, 0));
    EXPECT_EQ(
        log, (std::vector<std::string>{"A:Enter", "A:Down", "A:Exit", "B:Enter", "A:Up", "B:Exit"}))
        << "the release goes to the pressed element; nobody gets a click";
}

// An event goes up from the element that was hit until a component takes its kind. Icon and Panel
// take different kinds, which separates the search for a press handler from that for a click
// handler.
TEST_F(UITest, EventsBubbleToTheNearestHandlerOfTheirKind) {
    Object* canvas = MakeCanvas("Canvas");
    Object* panel = Box("Panel", canvas, {0, 0}, {300, 300});
    Recorder* panelRec = Record(panel);
    panelRec->kinds = {PointerEventKind::PointerClick};
    Object* icon = Box("Icon", panel, {0, 0});
    Record(icon)->kinds = {PointerEventKind::PointerDown};

    Tap(S(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"Icon:Down"}))
        << "the press stops at the icon; the panel's click needs the press itself";

    log.clear();
    // Now nothing takes the press itself. The nearest click handler then counts as the pressed
    // element, so the panel gets its click and is named in the event.
    icon->GetComponent<Recorder>()->kinds.clear();
    Tap(S(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:Click"}));
    EXPECT_EQ(panelRec->last.pressed, panel);
    EXPECT_EQ(panelRec->last.position, S(0, 0));
}

// The drag threshold lies between the two moves. At 5 pixels the button is clicked and nothing
// scrolls; at 30 the scroll rect above the button takes over and the click is lost.
TEST_F(UITest, DragBeginsPastTheThresholdAndCancelsTheClick) {
    struct Case {
        float move;
        bool click;
        bool scrolled;
    };
    for (Case c : {Case{5, true, false}, Case{30, false, true}}) {
        // Gives each case a fresh scene. The reset also removes the camera made in SetUp, so
        // another has to be created.
        engine::Engine::Reset();
        Object::Create("Main Camera")->AddComponent<engine::Camera>();
        Object* canvas = MakeCanvas("Canvas");
        Object* view = Box("View", canvas, {0, 0}, {400, 400});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        Object* content = Object::CreateUI("Content", view, {400, 1200});
        content->transform().SetAnchoredPosition({0, -400});  // its top edge at the view's
        scroll->content = content;
        // Sits 400 above the centre of content that is itself 400 too low, so it ends up in the
        // middle of the view, where the press is.
        Object* button = Box("Button", content, {0, 400}, {200, 100});
        int clicks = 0;
        button->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

        Press(S(0, 0));
        MoveTo(S(0, c.move));
        EXPECT_EQ(ui().IsDragging(0), c.scrolled) << c.move;
        Release(S(0, c.move));
        EXPECT_EQ(clicks, c.click ? 1 : 0) << c.move;
        EXPECT_EQ(scroll->verticalNormalizedPosition() < 1, c.scrolled) << c.move;
        if (c.scrolled) {
            // The content follows the finger by the full 30 pixels, from -400 to -370; the
            // threshold is not taken off.
            EXPECT_NEAR(content->transform().anchoredPosition().y, -370, 1e-3);
        }
    }
}

// Lets the knob take press and drag alike, leaves it in the first move and comes back in the
// second. The first move brings both BeginDrag and a Drag, the second just a Drag.
TEST_F(UITest, DragEventsGoToTheDragHandlerWithTheirData) {
    Object* canvas = MakeCanvas("Canvas");
    Object* knob = Box("Knob", canvas, {0, 0});
    Record(knob)->kinds = {PointerEventKind::PointerDown, PointerEventKind::BeginDrag,
                           PointerEventKind::Drag,        PointerEventKind::EndDrag,
                           PointerEventKind::PointerUp,   PointerEventKind::PointerClick};
    Press(S(0, 0));
    MoveTo(S(200, 0));
    EXPECT_EQ(knob->GetComponent<Recorder>()->last.over, nullptr);
    MoveTo(S(5, 10));
    Release(S(5, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"Knob:Down", "Knob:BeginDrag", "Knob:Drag",
                                             "Knob:Drag", "Knob:Up", "Knob:EndDrag"}))
        << "the drag handler keeps its press; released back on it, a drag is still no click";
    // The event recorded last is EndDrag. Its delta is still that of the last move, from (200, 0)
    // to (5, 10), because the release happened at the same place.
    const PointerEvent& e = knob->GetComponent<Recorder>()->last;
    EXPECT_TRUE(e.dragging);
    EXPECT_EQ(e.pressPosition, S(0, 0));
    EXPECT_EQ(e.position, S(5, 10));
    EXPECT_EQ(e.delta, Vec2(-195, 10));
    EXPECT_EQ(e.pressed, knob);
    EXPECT_EQ(e.over, knob);
}

// Right is pressed second and released first, so the clicks come in the order of the releases.
// State shared between the fingers would lose one of them or give it to the wrong button.
TEST_F(UITest, FingersPressIndependently) {
    Object* canvas = MakeCanvas("Canvas");
    std::vector<std::string> clicks;
    for (const char* name : {"Left", "Right"}) {
        Object* o = Box(name, canvas, {name[0] == 'L' ? -200.0f : 200.0f, 0});
        o->AddComponent<Button>()->onClick.AddListener([&clicks, name] { clicks.push_back(name); });
    }
    in().PointerDown(0, S(-200, 0));
    in().PointerDown(1, S(200, 0));
    Frames(1);
    EXPECT_TRUE(ui().IsPointerOverUI(1));
    in().PointerUp(1, S(200, 0));
    Frames(1);
    in().PointerUp(0, S(-200, 0));
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));
    EXPECT_FALSE(ui().IsPointerOverUI(1)) << "a lifted finger is over nothing";
    EXPECT_TRUE(ui().IsPointerOverUI(0)) << "the mouse stays where it was";
}

// A component that notes collider presses.
class MouseWatcher : public engine::Component {
public:
    // Has to be set before the first press, as the handlers below use it unchecked.
    std::vector<std::string>* log = nullptr;
    void OnMouseDown() override { log->push_back("OnMouseDown"); }
    void OnMouseDrag() override { log->push_back("OnMouseDrag"); }
    void OnMouseUp() override { log->push_back("OnMouseUp"); }
};

// UI is asked first, and a collider gets the press just when no graphic is hit. Once pressed, the
// collider keeps the finger until the release.
TEST_F(UITest, APressOnNoUIGoesToTheColliderUnderIt) {
    Object* canvas = MakeCanvas("Canvas");
    Record(Box("Panel", canvas, {0, 0}));
    Object* crate = Object::Create("Crate");
    crate->transform().SetPosition({2, 3, 0});  // screen (560, 940)
    crate->AddComponent<engine::BoxCollider2D>();
    crate->AddComponent<MouseWatcher>()->log = &log;

    Press(S(300, -500));
    EXPECT_FALSE(ui().IsPointerOverUI(0));
    Release(S(300, -500));
    EXPECT_TRUE(log.empty()) << "nothing there";

    Press({570, 930});
    MoveTo({600, 900});
    // A frame without movement must not bring a second OnMouseDrag.
    Frames(1);  // held still
    Release({700, 700});
    EXPECT_EQ(log, (std::vector<std::string>{"OnMouseDown", "OnMouseDrag", "OnMouseUp"}))
        << "the release reaches the pressed collider wherever it happens";

    log.clear();
    // Lies right over the crate: canvas (200, 300) is screen (560, 940). It has no recorder, so an
    // empty log means that the press went neither to the crate nor on to anything else.
    Box("Cover", canvas, {200, 300});
    Tap({560, 940});
    EXPECT_EQ(log, (std::vector<std::string>{})) << "UI above the collider takes the press";
    Tap(S(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:Enter", "Panel:Down", "Panel:Up", "Panel:Click",
                                             "Panel:Exit"}));
}

// ---------------------------------------------------------------- events and bindings

TEST_F(UITest, ListenersRunInBindingOrderWithFixedArguments) {
    Object* o = Object::Create("Target");
    auto* c = o->AddComponent<Counter>();
    Event<> e;
    e.AddListener(c, &Counter::Hit);
    e.AddListener(c, &Counter::Number, 7);
    e.AddListener(c, &Counter::Word, "词");
    e.AddListener(c, &Counter::Target, o);
    // Adds a listener while the event is calling its listeners. The expected list ends with
    // "lambda", so the call under way must not reach the new entry.
    e.AddListener([&] {
        c->calls.push_back("lambda");
        e.AddListener(c, &Counter::Number, 99);  // runs from the next Invoke
    });
    e.Invoke();
    EXPECT_EQ(c->calls, (std::vector<std::string>{"Target", "7", "词", "Target", "lambda"}));

    c->calls.clear();
    Event<bool> flag;
    flag.AddListener(c, &Counter::Flag);
    flag.AddListener(c, &Counter::Hit);  // a method without arguments ignores the event's
    flag.Invoke(false);
    EXPECT_EQ(c->calls, (std::vector<std::string>{"off", "Target"}));

    // The id stands for this one listener; taking it out leaves the two method bindings, hence the
    // count of 2.
    int id = flag.AddListener([&](bool) { c->calls.push_back("removed?"); });
    flag.RemoveListener(id);
    EXPECT_EQ(flag.listenerCount(), 2);
    flag.RemoveAllListeners();
    flag.Invoke(true);
    EXPECT_EQ(c->calls.size(), 2u);
}

// Copying a button has to carry its bindings over. Targets and fixed objects inside the copied
// tree are replaced by their copies, those outside are kept, and lambdas are dropped, since what
// they captured cannot be re-pointed.
TEST_F(UITest, CopiedButtonCallsTheCopiesOfItsTargets) {
    Object* canvas = MakeCanvas("Canvas");
    Object* outside = Object::Create("Outside");
    auto* shared = outside->AddComponent<Counter>();
    Object* card = Box("Card", canvas, {0, 0});
    auto* own = card->AddComponent<Counter>();
    Object* icon = Object::CreateUI("Icon", card, {10, 10});
    auto* button = card->AddComponent<Button>();
    button->onClick.AddListener(own, &Counter::Hit);
    button->onClick.AddListener(own, &Counter::Target, icon);
    button->onClick.AddListener(shared, &Counter::Target, card);
    button->onClick.AddListener([] { ADD_FAILURE() << "plain functions are not copied"; });

    Object* copy = engine::Instantiate(card, canvas);
    // Renamed only after the copying. The names are read when the click comes, so "Copy" in the
    // lists proves that the copy was called, or passed on, and not the original.
    copy->SetName("Copy");
    // Far enough from the original, which covers -50 to 50, for the tap to reach the copy alone.
    copy->transform().SetAnchoredPosition({200, 0});
    Tap(S(200, 0));
    EXPECT_TRUE(own->calls.empty());
    EXPECT_EQ(copy->GetComponent<Counter>()->calls, (std::vector<std::string>{"Copy", "Icon"}));
    EXPECT_EQ(shared->calls, (std::vector<std::string>{"Copy"}))
        << "a target outside the copied tree stays; a fixed object inside is re-pointed";
}

TEST_F(UITest, DestroyedListenerTargetIsSkippedAndLoggedOnce) {
    Object* doomed = Object::Create("Doomed");
    auto* gone = doomed->AddComponent<Counter>();
    auto* kept = Object::Create("Kept")->AddComponent<Counter>();
    Event<int> e;
    e.AddListener(gone, &Counter::Number);
    e.AddListener(kept, &Counter::Number);
    engine::Destroy(doomed);
    // The removal is carried out at the end of a frame, so without this one the target would still
    // be there for the first call.
    Frames(1);

    engine::log::Capture capture;
    e.Invoke(1);
    // The second call skips the dead listener without another warning. The warning names the
    // object although it is gone by then.
    e.Invoke(2);
    EXPECT_EQ(kept->calls, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 1);
    EXPECT_TRUE(capture.Contains("Doomed"));
}

// The trigger takes just the kinds it has entries for. The test removes entries step by step and
// watches when the card below starts to get clicks.
TEST_F(UITest, EventTriggerBindsStageHandlersByKind) {
    Object* canvas = MakeCanvas("Canvas");
    Object* piece = Box("Piece", canvas, {0, 0});
    auto* stage = Object::Create("Stage")->AddComponent<Counter>();
    auto* trigger = piece->AddComponent<engine::EventTrigger>();
    int presses = 0;
    trigger->On(PointerEventKind::PointerDown).AddListener([&](const PointerEvent&) { ++presses; });
    // The same kind as the entry above, so both listeners have to answer a single press.
    trigger->Bind(PointerEventKind::PointerDown, stage, &Counter::Hit);
    trigger->Bind(PointerEventKind::Drag, stage, &Counter::Saw);
    trigger->On(PointerEventKind::PointerUp).AddListener(stage, &Counter::Word, std::string("up"));
    // The trigger takes no clicks, so the card below it gets them.
    int cardClicks = 0;
    piece->SetParent(Box("Card", canvas, {0, 0}, {300, 300}), false);
    piece->parent()->AddComponent<Button>()->onClick.AddListener([&] { ++cardClicks; });

    Press(S(0, 0));
    // Far enough to start a drag, which brings one Drag event from finger 0.
    MoveTo(S(0, 40));
    Release(S(0, 40));
    EXPECT_EQ(stage->calls, (std::vector<std::string>{"Stage", "finger 0", "up"}));
    EXPECT_EQ(presses, 1) << "entries added later keep the earlier ones' listeners";
    Tap(S(0, 0));
    EXPECT_EQ(cardClicks, 0) << "the trigger took the press, so the card gets no click";
    // With release entries alone it still takes the press, or no release would reach it.
    std::erase_if(trigger->triggers,
                  [](const auto& e) { return e.kind == PointerEventKind::PointerDown; });
    stage->calls.clear();
    Tap(S(0, 0));
    EXPECT_EQ(stage->calls, (std::vector<std::string>{"up"}));
    EXPECT_EQ(cardClicks, 0);
    // Leaves the Drag entry alone, and that does not hold a press back.
    std::erase_if(trigger->triggers,
                  [](const auto& e) { return e.kind == PointerEventKind::PointerUp; });
    Tap(S(0, 0));
    EXPECT_EQ(cardClicks, 1) << "a trigger without press or release entries lets the press by";
}

// ---------------------------------------------------------------- widgets

TEST_F(UITest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    Object* canvas = MakeCanvas("Canvas");
    Object* box = Box("Toggle", canvas, {0, 0});
    Object* check = Box("Check", box, {0, 0}, {50, 50});
    auto* toggle = box->AddComponent<Toggle>();
    toggle->graphic = check->GetComponent<Image>();
    auto* c = Object::Create("Target")->AddComponent<Counter>();
    toggle->onValueChanged.AddListener(c, &Counter::Flag);
    // Sets a known start without a report. The checkmark has to follow silent changes too, so it
    // is not drawn.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Toggle"}));

    Tap(S(0, 0));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Toggle", "Check"}));
    toggle->SetIsOn(true);  // unchanged: no report
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    // The toggle is on at this point, and the tap must neither switch it off nor report anything.
    toggle->interactable = false;
    Tap(S(0, 0));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(c->calls, (std::vector<std::string>{"on", "off"}));
}

TEST_F(UITest, DisabledButtonIgnoresClicks) {
    Object* canvas = MakeCanvas("Canvas");
    auto* button = Box("Button", canvas, {0, 0})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(S(0, 0));
    button->interactable = false;
    Tap(S(0, 0));
    EXPECT_EQ(clicks, 1);
}

// With a size of 0.25 the handle takes 100 of the bar's 400 pixels and has 300 left to travel. Its
// centre therefore runs from -150 at value 0 to 150 at value 1.
TEST_F(UITest, ScrollbarReportsAndFollowsItsHandle) {
    Object* canvas = MakeCanvas("Canvas");
    Object* bar = Box("Bar", canvas, {0, 0}, {400, 40});
    Object* handle = Box("Handle", bar, {0, 0}, {0, 0});
    auto* sb = bar->AddComponent<Scrollbar>();
    sb->handleRect = handle;
    sb->SetSize(0.25f);
    auto* c = Object::Create("Target")->AddComponent<Counter>();
    sb->onValueChanged.AddListener(c, &Counter::Value);

    sb->SetValueWithoutNotify(0);
    EXPECT_EQ(HitName(S(-150, 0)), "Handle") << "value 0: the handle at the left quarter";
    Press(S(-150, 0));
    // Dragging by 150 of the 300 pixels gives 0.5, reported as "50". The next move goes far beyond
    // the bar and stops at 1.
    MoveTo(S(0, 0));
    MoveTo(S(500, 0));
    Release(S(500, 0));
    EXPECT_FLOAT_EQ(sb->value(), 1) << "clamped at the end";
    EXPECT_EQ(HitName(S(150, 0)), "Handle");
    sb->SetValue(2.0f);  // clamps to 1: unchanged
    // A silent change away from 1. The 0.25 after it is reported, and 0.3 itself must not appear
    // in the list.
    sb->SetValueWithoutNotify(0.3f);
    sb->SetValue(0.25f);
    EXPECT_EQ(c->calls, (std::vector<std::string>{"50", "100", "25"}));
}

TEST_F(UITest, ScrollViewAndScrollbarsStayInStep) {
    Object* canvas = MakeCanvas("Canvas");
    Object* view = Box("View", canvas, {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    // Twice as wide and three times as high as the view, so the position can range over 200 either
    // way in x and 400 in y.
    Object* content = Object::CreateUI("Content", view, {800, 1200});
    content->transform().SetAnchoredPosition({200, 400});  // left and bottom edges shown
    scroll->content = content;
    Object* bar = Box("Bar", canvas, {300, 0}, {40, 400});
    auto* vbar = bar->AddComponent<Scrollbar>();
    vbar->direction = Scrollbar::Direction::BottomToTop;
    vbar->handleRect = Box("Handle", bar, {0, 0}, {0, 0});
    scroll->verticalScrollbar = vbar;
    auto* c = Object::Create("Target")->AddComponent<Counter>();
    scroll->onValueChanged.AddListener([c](Vec2 p) {
        c->calls.push_back(std::to_string(static_cast<int>(p.x * 100 + 0.5f)) + "," +
                           std::to_string(static_cast<int>(p.y * 100 + 0.5f)));
    });
    // Lets the scroll rect bring its scrollbar up to date: a handle of 400 / 1200, a third of the
    // bar. This must not count as a change, since the list below starts with the first set
    // position.
    Frames(1);
    EXPECT_EQ(scroll->normalizedPosition(), Vec2(0, 0));
    EXPECT_NEAR(vbar->size(), 1.0f / 3, 1e-4);

    // y runs from 400 at value 0 to -400 at value 1, so 0.25 of the 800 in between gives 200; the
    // middle in x is 0.
    scroll->SetNormalizedPosition({0.5f, 0.25f});
    EXPECT_NEAR(content->transform().anchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(content->transform().anchoredPosition().y, 200, 1e-3);
    EXPECT_FLOAT_EQ(vbar->value(), 0.25f);
    // Moving the bar moves the content, which in turn sets the bar. One report for each change
    // shows that the two do not keep answering each other.
    vbar->SetValue(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5);
    EXPECT_NEAR(content->transform().anchoredPosition().y, -400, 1e-3);
    EXPECT_EQ(c->calls, (std::vector<std::string>{"50,25", "50,100"}));

    scroll->SetNormalizedPosition({7, -3});  // clamped
    EXPECT_EQ(scroll->normalizedPosition(), Vec2(1, 0));
}

TEST_F(UITest, InputFieldTakesTypedChineseAndEndsItsEdit) {
    Object* canvas = MakeCanvas("Canvas");
    Object* box = Box("Field", canvas, {0, 0}, {300, 60});
    auto* field = box->AddComponent<InputField>();
    auto* shown = Object::CreateUI("Text", box, {300, 60})->AddComponent<Text>();
    auto* hint = Object::CreateUI("Hint", box, {300, 60})->AddComponent<Text>();
    field->textComponent = shown;
    field->placeholder = hint;
    auto* changes = Object::Create("Changes")->AddComponent<Counter>();
    auto* ends = Object::Create("Ends")->AddComponent<Counter>();
    field->onValueChanged.AddListener(changes, &Counter::Typed);
    field->onEndEdit.AddListener(ends, &Counter::Typed);

    // Text typed while no field has the focus is dropped, not kept for the field that gets it
    // next.
    in().TypeText("x");
    Frames(1);
    EXPECT_EQ(field->text(), "") << "not focused yet";
    Tap(S(0, 0));
    EXPECT_TRUE(field->isFocused());
    // Text and backspaces of one frame are applied in the order typed, with a report for each, not
    // one for the frame. A backspace removes a whole character, though each Chinese one takes
    // three bytes in UTF-8.
    in().TypeText("你好");
    in().TypeText("ab");
    in().KeyBackspace();
    Frames(1);
    in().KeyBackspace();
    in().KeyBackspace();
    Frames(1);
    EXPECT_EQ(field->text(), "你");
    EXPECT_EQ(shown->text, "你");
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(changes->calls, (std::vector<std::string>{"你好", "你好ab", "你好a", "你好", "你"}));
    in().KeyEnter();
    // Comes after Enter in the same frame. The edit has ended by then, so this must not reach the
    // field.
    in().TypeText("late");
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends->calls, (std::vector<std::string>{"你"}));

    Tap(S(0, 0));
    // Goes on from the text left by the first edit, so the second one ends with two characters.
    in().TypeText("们");
    Frames(1);
    Tap(S(300, 300));  // elsewhere
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends->calls, (std::vector<std::string>{"你", "你们"}));
}

// The limit of 3 counts characters, not bytes, and holds for set and typed text alike. Longer text
// is cut to fit, not refused.
TEST_F(UITest, InputFieldSettersAndCharacterLimit) {
    Object* canvas = MakeCanvas("Canvas");
    auto* field = Box("Field", canvas, {0, 0}, {300, 60})->AddComponent<InputField>();
    auto* hint = Object::CreateUI("Hint", field->gameObject(), {300, 60})->AddComponent<Text>();
    field->placeholder = hint;
    auto* changes = Object::Create("Changes")->AddComponent<Counter>();
    field->onValueChanged.AddListener(changes, &Counter::Typed);
    field->characterLimit = 3;

    // The placeholder follows whether there is text, even when the change is silent.
    field->SetTextWithoutNotify("一二");
    EXPECT_FALSE(hint->enabled());
    field->SetText("一二三四");
    EXPECT_EQ(field->text(), "一二三");
    field->SetText("一二三");  // unchanged: no report
    field->SetText("");
    EXPECT_TRUE(hint->enabled());
    // Gives the focus from code, with no tap, so that the typed text is taken.
    field->ActivateInputField();
    in().TypeText("甲乙丙丁");
    Frames(1);
    EXPECT_EQ(field->text(), "甲乙丙");
    EXPECT_EQ(changes->calls, (std::vector<std::string>{"一二三", "", "甲乙丙"}));
}

// ---------------------------------------------------------------- drawing

TEST_F(UITest, CanvasDrawsItsTreeInHierarchyOrder) {
    Object* world = MakeCanvas("World", 1);
    Object* parent = Box("Parent", world, {0, 0});
    Box("Child", parent, {50, 0}, {20, 20});
    parent->GetComponent<Image>()->SetColor(Color(2, -1, 0.5f, 1));
    auto* label = Object::CreateUI("Label", parent, {100, 40})->AddComponent<Text>();
    label->text = "你好";
    label->fontSize = 30;
    label->alignment = 3;
    Object* overlay = MakeCanvas("Overlay", -5, true);
    Box("Hud", overlay, {0, 0}, {40, 40});
    Object* below = MakeCanvas("Below", 0);
    Box("Floor", below, {0, 0});
    // Twice the usual scale, so sizes, offsets and font sizes under this canvas double on screen.
    // The camera's step of one unit to the right shifts them 100 pixels to the left.
    world->transform().SetLocalScale({0.02f, 0.02f, 0.02f});
    engine::Camera::main()->transform().SetPosition({1, 0, -10});

    std::vector<DrawItem> items = engine::BuildDrawList().items;
    std::vector<std::string> names;
    for (const DrawItem& i : items) names.push_back(i.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Floor", "Parent", "Child", "Label", "Hud"}));
    const DrawItem& p = items[1];
    EXPECT_NEAR(p.corners[0].x, 360 - 100 - 100, 1e-3) << "canvas doubled, camera 1 unit right";
    EXPECT_NEAR(p.corners[2].y, 640 + 100, 1e-3);
    EXPECT_EQ(p.color, Color(1, 0, 0.5f, 1)) << "clamped when drawn";
    EXPECT_EQ(parent->GetComponent<Image>()->color(), Color(2, -1, 0.5f, 1)) << "kept as given";
    // The child's centre is at 2 * 50 and its half width is 2 * 10, so its left edge lies 80 right
    // of the canvas origin.
    EXPECT_NEAR(items[2].corners[0].x, 360 - 100 + 80, 1e-3);
    EXPECT_EQ(items[3].kind, DrawItem::Kind::Text);
    EXPECT_EQ(items[3].text, "你好");
    EXPECT_FLOAT_EQ(items[3].fontSize, 60);
    EXPECT_EQ(items[3].alignment, 3);
    // 40 wide around the centre at 360, with neither doubling nor shift.
    EXPECT_NEAR(items[4].corners[0].x, 340, 1e-3) << "the overlay ignores the camera";
    EXPECT_NEAR(items[4].corners[2].y, 660, 1e-3);
}

TEST_F(UITest, ImageShowsOverrideAndKeepsAspect) {
    Object* canvas = MakeCanvas("Canvas");
    auto* image = Object::CreateUI("Image", canvas, {200, 100})->AddComponent<Image>();
    auto wide = std::make_shared<engine::Sprite>();
    wide->width = 300;
    wide->height = 50;
    auto tall = std::make_shared<engine::Sprite>();
    tall->width = 40;
    tall->height = 80;
    image->SetSprite(wide);
    // The override is what gets drawn and what decides the proportions: 40 by 80 fitted into 200
    // by 100 is limited by the height and becomes 50 by 100.
    image->SetOverrideSprite(tall);
    image->preserveAspect = true;

    std::vector<DrawItem> items = engine::BuildDrawList().items;
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& item = items[0];
    EXPECT_EQ(item.sprite, tall);
    EXPECT_NEAR(item.corners[0].x, 360 - 25, 1e-3) << "50 × 100 centred in 200 × 100";
    EXPECT_NEAR(item.corners[2].x, 360 + 25, 1e-3);
    EXPECT_NEAR(item.corners[2].y, 640 + 50, 1e-3);

    // Without the override the first sprite counts again, so the native size is 300 by 50 and not
    // that of the tall one.
    image->SetOverrideSprite(nullptr);
    image->SetNativeSize();
    EXPECT_EQ(image->transform().sizeDelta(), Vec2(300, 50));
}

}  // namespace
