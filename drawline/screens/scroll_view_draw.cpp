/*
 * Turns a drag into a snap between pages. Init builds the table of snap points, and the drag
 * handlers ignore events until it has run and the content exists. The begin of a drag fixes the
 * page it counts from, each move retargets a short tween through followX_, and the end picks a
 * page, tweens to it and lets Center report it. Every handler kills the running tween first, so
 * two never pull at the content together.
 */
#include "drawline/screens/scroll_view_draw.h"

#include <cmath>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas.h"

namespace drawline {

void ScrollViewDraw::Start() {
    if (autoInit) Init();
}

void ScrollViewDraw::Init() {
    isInited = true;
    width = transform().rectSize().x;
    points.clear();
    engine::Object* content = contentTFM.get();
    if (!content) return;
    // The factor is the number of points so far, not i, so a hidden child leaves no gap: with
    // width 1920 and the second of three children inactive, the points are 0 and -1920.
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->activeSelf())
            points.push_back(-width * static_cast<float>(points.size()));
}

void ScrollViewDraw::FindClosestPos(float currentPos, int& idx, float& pos) const {
    idx = 0;
    pos = 0;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        if (i == 0 || std::abs(points[i] - currentPos) < std::abs(pos - currentPos)) {
            idx = i;
            pos = points[i];
        }
    }
}

engine::Object* ScrollViewDraw::GetActiveChild(engine::Object* /*parent*/, int index) const {
    engine::Object* content = contentTFM.get();
    if (!content || index < 0) return nullptr;
    int seen = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Object* child = content->GetChild(i);
        if (child->activeSelf() && seen++ == index) return child;
    }
    return nullptr;
}

engine::Vec2 ScrollViewDraw::Local(engine::Vec2 screen) const {
    return engine::ScreenToLocal(transform(), screen);
}

float ScrollViewDraw::ContentX() const {
    engine::Object* content = contentTFM.get();
    return content ? content->transform().anchoredPosition().x : 0;
}

void ScrollViewDraw::OnBeginDrag(const engine::PointerEvent& e) {
    if (!isInited || !contentTFM) return;
    engine::tween::Kill(contentTFM.get());
    startPos = Local(e.position);
    // A drag can catch the content in mid-snap; the point nearest to it at that moment, not the
    // last target, is the page the swipe counts from.
    FindClosestPos(ContentX(), index, point);
    followX_ = ContentX();
}

void ScrollViewDraw::OnDrag(const engine::PointerEvent& e) {
    if (!isInited || !contentTFM) return;
    const float dx = Local(e.position).x - Local(e.position - e.delta).x;
    // The content heads for where the finger is; a step cut short by the next one is not lost.
    followX_ += dx;
    engine::tween::Kill(contentTFM.get());
    engine::tween::AnchorPosX(contentTFM.get(), followX_, std::abs(dx) / kFollowSpeed);
}

void ScrollViewDraw::OnEndDrag(const engine::PointerEvent& e) {
    if (!isInited || !contentTFM) return;
    const float d = Local(e.position).x - startPos.x;
    const int last = static_cast<int>(points.size()) - 1;
    if (d < -kSwipe && index < last) {
        ++index;
    } else if (d > kSwipe && index > 0) {
        --index;
    }
    // Without points index is 0 and the content returns to x 0.
    point = index < static_cast<int>(points.size()) ? points[index] : 0;
    engine::tween::Kill(contentTFM.get());
    // The page is captured by value, since a later drag may change index.
    engine::tween::AnchorPosX(contentTFM.get(), point, kSnapSeconds)
        .OnComplete([self = engine::Ref<ScrollViewDraw>(this), page = index] {
            if (ScrollViewDraw* view = self.get()) view->Center(page);
        });
}

void ScrollViewDraw::Center(int page) {
    engine::Object* child = GetActiveChild(contentTFM.get(), page);
    if (!child) {
        engine::log::Warn("scroll view '{}': no page {} came to rest", name(), page);
        return;
    }
    onCenter.Invoke(child);
}

}  // namespace drawline
