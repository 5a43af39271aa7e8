#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// Binds pointer events of any UI object to handlers, kind by kind. Only the kinds it has
// entries for are taken here (and the press, where it has release entries, since a release
// goes to what took the press); the others go on to handlers further up.
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public PointerEventFilter {
public:
    using Kind = PointerEventKind;
    using Callback = Event<const PointerEvent&>;
    struct Entry {
        Kind kind;
        Callback callback;
    };
    // Entries run in this order; several may share a kind.
    std::vector<Entry> triggers;

    // The first entry of that kind, added when there is none.
    Callback& On(Kind kind);
    // Binds a method taking no arguments, e.g. Bind(Kind::PointerDown, stage, &Stage::OnPress).
    template <class T, class M>
    void Bind(Kind kind, T* target, void (M::*method)()) {
        On(kind).AddListener(target, method);
    }
    template <class T, class M>
    void Bind(Kind kind, T* target, void (M::*method)(const PointerEvent&)) {
        On(kind).AddListener(target, method);
    }

    bool HandlesPointerEvent(Kind kind) const override;
    void OnPointerDown(const PointerEvent& e) override { Run(Kind::PointerDown, e); }
    void OnPointerUp(const PointerEvent& e) override { Run(Kind::PointerUp, e); }
    void OnPointerClick(const PointerEvent& e) override { Run(Kind::PointerClick, e); }
    void OnPointerEnter(const PointerEvent& e) override { Run(Kind::PointerEnter, e); }
    void OnPointerExit(const PointerEvent& e) override { Run(Kind::PointerExit, e); }
    void OnBeginDrag(const PointerEvent& e) override { Run(Kind::BeginDrag, e); }
    void OnDrag(const PointerEvent& e) override { Run(Kind::Drag, e); }
    void OnEndDrag(const PointerEvent& e) override { Run(Kind::EndDrag, e); }

private:
    void Run(Kind kind, const PointerEvent& e);
};

}  // namespace engine
