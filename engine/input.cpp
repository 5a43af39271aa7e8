/*
 * Turns injected events into per-frame input state. The injection methods check their arguments
 * where needed and append to queue_; BeginFrame clears the previous frame's flags, applies the
 * queue in order, then has RebuildTouches derive the touch list from fingers_. The queries read
 * that result, which holds until the next BeginFrame. Tilt is the exception: it is passed on to
 * the engine's services rather than kept here.
 */
#include "engine/input.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/ui/utf8.h"

namespace engine {

namespace {
bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
}  // namespace

// ---------------------------------------------------------------- injection

void Input::QueuePointer(PointerAction::Kind kind, int finger, Vec2 screen) {
    if (finger < 0) {
        log::Warn("input: ignored a pointer event for finger {}", finger);
        return;
    }
    if (!Finite(screen)) {
        log::Warn("input: ignored a pointer event of finger {} at a position that is not a number",
                  finger);
        return;
    }
    Queued q;
    q.kind = Queued::Kind::Pointer;
    q.pointer = {kind, finger, screen};
    queue_.push_back(std::move(q));
}

void Input::PointerDown(int finger, Vec2 screen) {
    QueuePointer(PointerAction::Kind::Down, finger, screen);
}
void Input::PointerMove(int finger, Vec2 screen) {
    QueuePointer(PointerAction::Kind::Move, finger, screen);
}
void Input::PointerUp(int finger, Vec2 screen) {
    QueuePointer(PointerAction::Kind::Up, finger, screen);
}
void Input::PointerCancel(int finger) {
    // The position is a placeholder; ApplyPointer puts in the finger's last known one.
    QueuePointer(PointerAction::Kind::Cancel, finger, {0, 0});
}
// Both events land in the same frame, so for an idle finger 0 pointerPressed() and
// pointerReleased() are both true while pointerHeld() is false, and the touch shows as Ended.
void Input::Tap(Vec2 screen, int finger) {
    PointerDown(finger, screen);
    PointerUp(finger, screen);
}

void Input::QueueKey(Key key) {
    Queued q;
    q.kind = Queued::Kind::Key;
    q.key = key;
    queue_.push_back(std::move(q));
}

void Input::Wheel(float notches) {
    Queued q;
    q.kind = Queued::Kind::Wheel;
    q.wheel = notches;
    queue_.push_back(std::move(q));
}

void Input::KeyBack() {
    QueueKey(Key::Back);
}
void Input::KeyHome() {
    QueueKey(Key::Home);
}
void Input::KeyEnter() {
    QueueKey(Key::Enter);
}
void Input::KeyBackspace() {
    QueueKey(Key::Backspace);
}

void Input::TypeText(std::string text) {
    if (text.empty()) return;
    // Malformed text is dropped whole, so typed_ and textActions_ receive only valid UTF-8.
    if (!utf8::IsValid(text)) {
        log::Warn("input: ignored typed text that is not valid UTF-8 ({} bytes)", text.size());
        return;
    }
    Queued q;
    q.kind = Queued::Kind::Text;
    q.text = std::move(text);
    queue_.push_back(std::move(q));
}

void Input::Tilt(Vec3 a) {
    if (!IsFinite(a)) {
        log::Warn("input: ignored a tilt that is not a number");
        return;
    }
    Queued q;
    q.kind = Queued::Kind::Tilt;
    q.tilt = a;
    queue_.push_back(std::move(q));
}

// ---------------------------------------------------------------- frame

void Input::BeginFrame() {
    pointerActions_.clear();
    textActions_.clear();
    typed_.clear();
    for (bool& k : keys_) k = false;
    for (bool& k : taken_) k = false;
    wheel_ = 0;
    // Fingers lifted last frame are gone; the mouse keeps its position.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (!it->second.down && it->first != 0) {
            it = fingers_.erase(it);
            continue;
        }
        Finger& f = it->second;
        f.began = f.ended = f.canceled = f.moved = false;
        // This frame's deltas are measured from where the finger stood once the previous frame's
        // events were applied.
        f.frameStart = f.position;
        ++it;
    }

    // The queue keeps the room of the batch before.
    std::vector<Queued> batch = std::move(spare_);
    batch.clear();
    // After the swap queue_ is empty, so anything injected while the batch is being applied waits
    // for the next frame.
    batch.swap(queue_);
    for (Queued& q : batch) {
        switch (q.kind) {
            case Queued::Kind::Pointer:
                ApplyPointer(q.pointer);
                break;
            case Queued::Kind::Key:
                ApplyKey(q.key);
                break;
            case Queued::Kind::Text:
                // Copied first, because the move on the next line gives q.text away.
                typed_ += q.text;
                textActions_.push_back({TextAction::Kind::Text, std::move(q.text)});
                break;
            case Queued::Kind::Tilt:
                Engine::Get().services().SetAcceleration(q.tilt);
                break;
            case Queued::Kind::Wheel:
                wheel_ += q.wheel;
                break;
        }
    }
    spare_ = std::move(batch);
    RebuildTouches();
}

void Input::ApplyKey(Key key) {
    // Key values index keys_ and taken_, which have four entries for the four enumerators; a new
    // key needs both enlarged. Two Backspace presses in one frame set one flag but add two text
    // actions.
    keys_[static_cast<int>(key)] = true;
    if (key == Key::Enter) textActions_.push_back({TextAction::Kind::Enter, {}});
    if (key == Key::Backspace) textActions_.push_back({TextAction::Kind::Backspace, {}});
}

// First decides whether the event fits the finger's state, then updates the finger and records the
// action as applied, so pointerActions_ holds neither refused events nor a second Down for a
// finger already held.
void Input::ApplyPointer(const PointerAction& a) {
    auto found = fingers_.find(a.finger);
    bool isDown = found != fingers_.end() && found->second.down;
    PointerAction action = a;
    switch (a.kind) {
        case PointerAction::Kind::Down:
            if (isDown) {
                log::Warn("input: finger {} pressed while already down; taken as a move", a.finger);
                action.kind = PointerAction::Kind::Move;
            }
            break;
        case PointerAction::Kind::Move:
            // Finger 0 may move while up, as a mouse hovers; its first such move also creates its
            // entry.
            if (!isDown && a.finger != 0) {
                log::Warn("input: ignored a move of finger {}, which is not down", a.finger);
                return;
            }
            break;
        case PointerAction::Kind::Up:
        case PointerAction::Kind::Cancel:
            if (!isDown) {
                log::Warn("input: ignored a release of finger {}, which is not down", a.finger);
                return;
            }
            if (a.kind == PointerAction::Kind::Cancel) action.position = found->second.position;
            break;
    }

    Finger& f = fingers_[a.finger];
    // Inserting into a std::map leaves iterators intact, so found still tells whether the entry is
    // new. A new finger starts its frame at its first position, not at the default one.
    if (found == fingers_.end()) f.frameStart = action.position;
    switch (action.kind) {
        case PointerAction::Kind::Down:
            f.down = true;
            // ended is left set if the finger was lifted earlier in this frame, so a lift and
            // re-press reads as both released and pressed, with phase Began.
            f.began = true;
            f.canceled = false;
            f.position = action.position;
            f.pressPosition = action.position;
            break;
        case PointerAction::Kind::Move:
            if (f.down && !(f.position == action.position)) f.moved = true;
            f.position = action.position;
            break;
        case PointerAction::Kind::Up:
        case PointerAction::Kind::Cancel:
            f.down = false;
            f.ended = true;
            f.canceled = action.kind == PointerAction::Kind::Cancel;
            if (!(f.position == action.position)) f.moved = true;
            f.position = action.position;
            break;
    }
    pointerActions_.push_back(action);
}

void Input::RebuildTouches() {
    touches_.clear();
    for (auto& [id, f] : fingers_) {
        if (!f.down && !f.ended) continue;
        Touch t;
        t.fingerId = id;
        t.position = f.position;
        t.pressPosition = f.pressPosition;
        // Movement within the press frame is not reported as a delta: pressed at x 10 and dragged
        // to 30 gives 0, and a move to 35 in the next frame gives 5.
        t.deltaPosition = f.began ? Vec2{0, 0} : f.position - f.frameStart;
        if (f.down) {
            t.phase = f.began ? TouchPhase::Began
                              : (f.moved ? TouchPhase::Moved : TouchPhase::Stationary);
        } else {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        }
        touches_.push_back(t);
    }
}

// ---------------------------------------------------------------- queries

const Input::Finger* Input::primary() const {
    auto it = fingers_.find(0);
    return it == fingers_.end() ? nullptr : &it->second;
}

Vec2 Input::pointerPosition() const {
    const Finger* f = primary();
    return f ? f->position : Vec2{0, 0};
}
bool Input::pointerHeld() const {
    const Finger* f = primary();
    return f && f->down;
}
bool Input::pointerPressed() const {
    const Finger* f = primary();
    return f && f->began;
}
bool Input::pointerReleased() const {
    const Finger* f = primary();
    return f && f->ended;
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        // A default Touch has finger id 0 and phase Began, much like a real press, so callers
        // check the index against touchCount() first.
        static const Touch kNone{};
        log::Error("input: no touch at index {} ({} touches)", index, touchCount());
        return kNone;
    }
    return touches_[index];
}

bool Input::IsFingerDown(int finger) const {
    auto it = fingers_.find(finger);
    return it != fingers_.end() && it->second.down;
}

// Leaves out unchanged when it returns false. A lifted finger other than 0 is still found until
// the next frame begins.
bool Input::FingerPosition(int finger, Vec2& out) const {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return false;
    out = it->second.position;
    return true;
}

bool Input::GetKeyDown(Key key) const {
    return keys_[static_cast<int>(key)];
}

// keys_ stays set, so GetKeyDown still answers true after a take. A second press within the same
// frame cannot be taken again.
bool Input::TakeKeyDown(Key key) {
    const int k = static_cast<int>(key);
    if (!keys_[k] || taken_[k]) return false;
    taken_[k] = true;
    return true;
}

}  // namespace engine
