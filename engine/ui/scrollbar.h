#pragma once

#include "engine/ref.h"
#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Object;

// A bar whose handle slides along its track (the handle's parent) by dragging; value 0..1 is
// the handle's place, size 0..1 the share of the track the handle covers.
class Scrollbar : public Selectable, public BeginDragHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<Object> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Both clamp to 0..1; SetValue reports a change on onValueChanged.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);

    void OnEnable() override { UpdateVisuals(); }
    void Start() override { UpdateVisuals(); }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    bool vertical() const;
    bool reversed() const;
    Object* track() const;
    // The handle's centre in the track's local space.
    Vec2 HandleCentre() const;
    void UpdateVisuals();
    float value_ = 0;
    float size_ = 0.2f;
    Vec2 grabOffset_;
};

}  // namespace engine
