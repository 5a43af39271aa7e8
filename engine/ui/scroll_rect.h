#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scrollbar.h"

namespace engine {

class Object;

// A scroll view: dragging moves `content` inside `viewport` (which clips it; the scroll view's
// own object when none is set), on the allowed axes and never past the content's edges. The
// normalized position is 0..1 on each axis: 0 shows the content's left or bottom edge, 1 its
// right or top edge. Bound scrollbars follow the content and move it when dragged.
class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    Ref<Object> content;
    Ref<Object> viewport;
    bool horizontal = true;
    bool vertical = true;
    // Keeps gliding after a drag, slowing down by decelerationRate each second.
    bool inertia = false;
    float decelerationRate = 0.135f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // Reports the normalized position whenever the content moved.
    Event<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetAxis(0, x); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetAxis(1, y); }
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    Object* viewObject() const;

    void Start() override;
    void Update() override;
    void OnDisable() override { dragging_ = false; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

private:
    struct Box {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    // The view and the content in the view's local space; false without content.
    bool Measure(Box& view, Box& box) const;
    static Vec2 NormalizedPosition(const Box& view, const Box& box);
    void SetAxis(int axis, float value);
    void MoveToNormalized(int axis, float value);
    // Moves the content by a vector in the view's local space.
    void MoveContent(Vec2 delta);
    // Moves the content back inside the view; true on each axis that had to move.
    Vec2 ClampContent();
    void BindScrollbars();
    void OnHorizontalScrollbar(float v);
    void OnVerticalScrollbar(float v);
    // Brings the scrollbars up to date and, unless told not to, reports a move of the content.
    void Refresh(bool notify = true);
    void UpdateScrollbars(const Box& view, const Box& box, Vec2 pos);
    void NotifyIfMoved(Vec2 now);
    void Prime();

    Ref<Scrollbar> boundH_;
    Ref<Scrollbar> boundV_;
    int listenerH_ = 0;
    int listenerV_ = 0;
    bool dragging_ = false;
    Vec2 dragStartPointer_;  // view-local
    Vec2 dragStartOffset_;   // content min relative to view min, at the drag's start
    Vec2 lastDragPointer_;
    Vec2 velocity_;  // view-local pixels per second
    bool primed_ = false;
    Vec2 lastReported_;
};

}  // namespace engine
