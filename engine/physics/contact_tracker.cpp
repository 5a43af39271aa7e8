#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <numeric>

#include "engine/object.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::detail {

namespace {

bool Related(Object* a, Object* b) {
    return a == b || a->IsDescendantOf(b) || b->IsDescendantOf(a);
}

bool BoxesOverlapY(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.y <= b.upperBound.y && b.lowerBound.y <= a.upperBound.y;
}

// Who hears a collider's contacts: the object carrying its body, else its own.
Object* ReceiverOf(Collider2D* c) {
    Rigidbody2D* rb = c->attachedRigidbody();
    return rb ? rb->gameObject() : c->gameObject();
}

}  // namespace

void ContactTracker::Batch::AddExits(Contact contact) {
    if (!contact.trigger) return;
    Collider2D* a = contact.collider[0].get();
    Collider2D* b = contact.collider[1].get();
    if (!a || !b) return;
    // Receivers as they stand now: the ones of the last check may have gone since.
    contact.receiver[0] = ReceiverOf(a);
    contact.receiver[1] = ReceiverOf(b);
    auto index = static_cast<uint32_t>(ended.size());
    for (int side = 0; side < 2; ++side)
        if (contact.announced[side])
            events.push_back({Kind::Exit, side, index, contact.serial, -1, contact.receiver[side],
                              contact.receiver[1 - side]});
    ended.push_back(std::move(contact));
}

uint32_t ContactTracker::NewSlot() {
    if (!freeSlots_.empty()) {
        uint32_t s = freeSlots_.back();
        freeSlots_.pop_back();
        return s;
    }
    slots_.emplace_back();
    return static_cast<uint32_t>(slots_.size() - 1);
}

void ContactTracker::FreeSlot(uint32_t slot) {
    index_.erase(slots_[slot].key);
    slots_[slot] = Contact{};
    freeSlots_.push_back(slot);
}

ContactTracker::Contact* ContactTracker::Live(const Event& e) {
    return e.slot < slots_.size() && slots_[e.slot].serial == e.serial ? &slots_[e.slot] : nullptr;
}

void ContactTracker::Batch::Clear() {
    events.clear();
    ended.clear();
    impacts.clear();
}

void ContactTracker::Update(const ColliderSnapshot& snap) {
    for (Contact& c : slots_) c.seen = false;
    // The buffers of the last check lend their room; a check started by a handler meanwhile
    // finds them taken and makes its own.
    Batch batch = std::move(spareBatch_);
    batch.Clear();
    std::vector<Event>& began = began_;
    std::vector<Event>& stayed = stayed_;
    began.clear();
    stayed.clear();

    // Sweep along x: only pairs whose boxes overlap are tested.
    const auto& list = snap.colliders;
    std::vector<size_t>& order = order_;
    order.resize(list.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t i, size_t j) {
        return list[i].box.lowerBound.x < list[j].box.lowerBound.x;
    });
    for (size_t i = 0; i < order.size(); ++i) {
        const ColliderEntry& a = list[order[i]];
        for (size_t j = i + 1; j < order.size(); ++j) {
            const ColliderEntry& b = list[order[j]];
            if (b.box.lowerBound.x > a.box.upperBound.x) break;
            if (!BoxesOverlapY(a.box, b.box)) continue;
            if (a.id < b.id) {
                Consider(snap, a, b, began, batch);
            } else {
                Consider(snap, b, a, began, batch);
            }
        }
    }

    // Ends first, then begins (in pair order), then stays.
    for (uint32_t s = 0; s < slots_.size(); ++s) {
        Contact& c = slots_[s];
        if (c.serial == 0) continue;
        if (!c.seen) {
            batch.AddExits(c);
            FreeSlot(s);
            continue;
        }
        if (c.trigger && !c.fresh)
            for (int side = 0; side < 2; ++side)
                stayed.push_back(
                    {Kind::Stay, side, s, c.serial, -1, c.receiver[side], c.receiver[1 - side]});
        c.fresh = false;
    }
    std::stable_sort(began.begin(), began.end(), [this](const Event& x, const Event& y) {
        return slots_[x.slot].key < slots_[y.slot].key;
    });
    batch.events.insert(batch.events.end(), began.begin(), began.end());
    batch.events.insert(batch.events.end(), stayed.begin(), stayed.end());
    Deliver(batch);
    spareBatch_ = std::move(batch);
}

void ContactTracker::Consider(const ColliderSnapshot& snap, const ColliderEntry& a,
                              const ColliderEntry& b, std::vector<Event>& began, Batch& batch) {
    if (a.body && a.body == b.body) return;
    if (Related(a.object, b.object)) return;
    bool trigger = a.trigger || b.trigger;
    if (!trigger && !a.dynamic && !b.dynamic) return;

    bool touching = false;
    b2WorldManifold manifold;
    int pointCount = 0;
    for (int i = 0; i < a.shapeCount && !touching; ++i) {
        const WorldShape& sa = snap.shapes[a.firstShape + i];
        for (int k = 0; k < b.shapeCount && !touching; ++k) {
            const WorldShape& sb = snap.shapes[b.firstShape + k];
            touching = trigger ? ShapesOverlap(sa, sb) : ShapesTouch(sa, sb, manifold, pointCount);
        }
    }
    if (!touching) return;

    Key key{a.id, b.id};
    auto it = index_.find(key);
    if (it != index_.end()) {
        Contact& c = slots_[it->second];
        if (c.trigger == trigger) {
            c.seen = true;
            c.receiver[0] = a.receiver;
            c.receiver[1] = b.receiver;
            return;
        }
        // Became a trigger or stopped being one: the old contact ends, a new one begins.
        batch.AddExits(c);
        FreeSlot(it->second);
    }
    uint32_t s = NewSlot();
    index_[key] = s;
    Contact& c = slots_[s];
    c.serial = nextSerial_++;
    c.key = key;
    c.collider[0] = a.collider;
    c.collider[1] = b.collider;
    c.receiver[0] = a.receiver;
    c.receiver[1] = b.receiver;
    c.trigger = trigger;
    c.seen = true;
    c.fresh = true;
    if (trigger) {
        for (int side = 0; side < 2; ++side)
            began.push_back(
                {Kind::Enter, side, s, c.serial, -1, c.receiver[side], c.receiver[1 - side]});
        return;
    }
    Impact impact;
    for (int side = 0; side < 2; ++side) {
        const ColliderEntry& self = side == 0 ? a : b;
        const ColliderEntry& other = side == 0 ? b : a;
        impact.relativeVelocity[side] = other.velocity - self.velocity;
        // The manifold's normal points from a to b; each side gets it pointing at itself.
        b2Vec2 n = side == 0 ? -manifold.normal : manifold.normal;
        for (int p = 0; p < pointCount; ++p)
            impact.points[side].push_back({{manifold.points[p].x, manifold.points[p].y},
                                           {n.x, n.y},
                                           manifold.separations[p]});
    }
    int index = static_cast<int>(batch.impacts.size());
    batch.impacts.push_back(std::move(impact));
    for (int side = 0; side < 2; ++side)
        began.push_back(
            {Kind::Collide, side, s, c.serial, index, c.receiver[side], c.receiver[1 - side]});
}

void ContactTracker::EndWhere(const std::function<bool(Collider2D*)>& pick) {
    Batch batch;
    for (uint32_t s = 0; s < slots_.size(); ++s) {
        Contact& c = slots_[s];
        if (c.serial == 0) continue;
        Collider2D* a = c.collider[0].get();
        Collider2D* b = c.collider[1].get();
        if (a && b && !pick(a) && !pick(b)) continue;
        batch.AddExits(c);
        FreeSlot(s);
    }
    Deliver(batch);
}

void ContactTracker::DropWhere(const std::function<bool(Collider2D*)>& pick) {
    for (uint32_t s = 0; s < slots_.size(); ++s) {
        Contact& c = slots_[s];
        if (c.serial == 0) continue;
        Collider2D* a = c.collider[0].get();
        Collider2D* b = c.collider[1].get();
        if (!a || !b || pick(a) || pick(b)) FreeSlot(s);
    }
}

void ContactTracker::Deliver(Batch& batch) {
    for (const Event& e : batch.events) {
        // An exit's contact is already out of the set; anything else may have been ended by a
        // handler since it was collected (the partner was hidden, say).
        const Contact* contact = e.kind == Kind::Exit ? &batch.ended[e.slot] : Live(e);
        if (!contact) continue;
        Collider2D* self = contact->collider[e.side].get();
        Collider2D* other = contact->collider[1 - e.side].get();
        if (!self || !other || !e.receiver) continue;
        if (e.kind == Kind::Enter) slots_[e.slot].announced[e.side] = true;
        Collision2D collision;
        if (e.kind == Kind::Collide) {
            const Impact& impact = batch.impacts[e.impact];
            collision.collider = other;
            collision.otherCollider = self;
            collision.gameObject = e.otherReceiver;
            collision.rigidbody = other->attachedRigidbody();
            collision.relativeVelocity = impact.relativeVelocity[e.side];
            collision.contacts = impact.points[e.side];
        }
        // Every component hears it, a disabled one too. Objects and components are deleted only
        // at the end of a frame, so the list stays valid while handlers run; one added by a
        // handler waits for the next contact, and once a handler has ended the contact the
        // rest of the components are spared a begin that is already over.
        const auto& components = e.receiver->components();
        size_t count = components.size();
        for (size_t i = 0; i < count && i < components.size(); ++i) {
            if (i > 0 && e.kind != Kind::Exit && !Live(e)) break;
            Component* c = components[i].get();
            switch (e.kind) {
                case Kind::Enter:
                    c->OnTriggerEnter2D(other);
                    break;
                case Kind::Stay:
                    c->OnTriggerStay2D(other);
                    break;
                case Kind::Exit:
                    c->OnTriggerExit2D(other);
                    break;
                case Kind::Collide:
                    c->OnCollisionEnter2D(collision);
                    break;
            }
        }
    }
}

}  // namespace engine::detail
