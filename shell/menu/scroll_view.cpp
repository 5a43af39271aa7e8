/*
 * Counts the active children of a content object and finds one by its position among them; the
 * count is static, so all instances share it, and it changes only when ScrollViewInit runs.
 */
#include "shell/menu/scroll_view.h"

#include "engine/object.h"

namespace shell {

int ScrollView::activeCount = 0;

void ScrollView::ScrollViewInit() {
    activeCount = 0;
    engine::Object* content = contentTFM.get();
    if (!content) return;
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->activeSelf()) ++activeCount;
}

engine::Object* ScrollView::GetActiveChild(engine::Object* /*parent*/, int index) const {
    engine::Object* content = contentTFM.get();
    if (!content) return nullptr;
    int seen = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Object* child = content->GetChild(i);
        if (!child->activeSelf()) continue;
        // Inactive children do not advance `seen`: with on, off, on, index 1 gives the third
        // child.
        if (seen++ == index) return child;
    }
    return nullptr;
}

}  // namespace shell
