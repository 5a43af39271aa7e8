#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Object;
}

namespace drawline {

// Pages side by side, swiped one at a time: the content follows the finger, and when it is let
// go it snaps to the next page after a swipe of more than 200 pixels, else back to the page the
// swipe started on; the page that comes to rest is reported to `onCenter`.
class ScrollViewDraw : public engine::Component,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
public:
    using OnCenterHandler = engine::Event<engine::Object*>;

    static constexpr float kSwipe = 200;         // canvas pixels
    static constexpr float kFollowSpeed = 4000;  // pixels a second behind the finger
    static constexpr float kSnapSeconds = 0.2f;

    OnCenterHandler onCenter;
    engine::Ref<engine::Object> contentTFM;  // its active children are the pages
    bool autoInit = false;                   // Init when it first runs
    std::vector<float> points;  // the content's x for each page: 0, -width, -2 width, ...
    bool isInited = false;
    float width = 1920;
    int index = 0;
    float point = 0;
    engine::Vec2 startPos;

    void Start() override;
    // One snap point per active page, a page width apart.
    void Init();
    // The snap point nearest to currentPos (the first on a tie); 0 and 0 without points.
    void FindClosestPos(float currentPos, int& idx, float& pos) const;
    // The index-th active page (`parent` is not used); nullptr when there are fewer.
    engine::Object* GetActiveChild(engine::Object* parent, int index) const;

    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

private:
    // A screen point in the scroller's own canvas pixels.
    engine::Vec2 Local(engine::Vec2 screen) const;
    float ContentX() const;
    void Center(int page);

    float followX_ = 0;  // where the content heads while it follows the finger
};

}  // namespace drawline
