#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/collider_snapshot.h"
#include "engine/ref.h"

namespace engine::detail {

// The set of touching collider pairs, and the begin, stay and end callbacks it gives rise to.
// Events are collected first and delivered afterwards, so a handler may hide, move or destroy
// anything; a delivery whose object, collider or contact has gone meanwhile is skipped, and a
// side hears an end only for a contact whose begin it heard.
class ContactTracker {
public:
    // Finds the pairs touching now and reports what began, went on and ended.
    void Update(const ColliderSnapshot& snapshot);
    // Ends at once, telling both sides, every contact that involves a collider `pick` chooses.
    void EndWhere(const std::function<bool(Collider2D*)>& pick);
    // Forgets, without callbacks, every contact that involves a collider `pick` chooses.
    void DropWhere(const std::function<bool(Collider2D*)>& pick);
    size_t size() const { return index_.size(); }

private:
    using Key = std::pair<uint64_t, uint64_t>;  // collider ids, smaller first
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
        }
    };
    struct Contact {
        uint64_t serial = 0;  // 0: a free slot
        Key key;
        Ref<Collider2D> collider[2];
        Object* receiver[2] = {nullptr, nullptr};  // as of the latest check
        bool trigger = false;
        bool announced[2] = {false, false};  // each side heard the begin
        bool seen = false;
        bool fresh = false;  // began at this check
    };
    // Both sides' solid begin data, kept apart: few contacts need it.
    struct Impact {
        Vec2 relativeVelocity[2];
        std::vector<ContactPoint2D> points[2];
    };
    enum class Kind { Exit, Enter, Collide, Stay };
    struct Event {
        Kind kind;
        int side;
        uint32_t slot;  // the contact's slot (exits: its copy among the ended)
        uint64_t serial;
        int impact;  // solid begins: index into the impacts
        Object* receiver;
        Object* otherReceiver;
    };
    struct Batch {
        std::vector<Event> events;
        std::vector<Contact> ended;
        std::vector<Impact> impacts;
        void AddExits(Contact contact);
        void Clear();
    };

    void Consider(const ColliderSnapshot& snap, const ColliderEntry& a, const ColliderEntry& b,
                  std::vector<Event>& began, Batch& batch);
    uint32_t NewSlot();
    void FreeSlot(uint32_t slot);
    // The contact an event was collected for, if it still stands.
    Contact* Live(const Event& e);
    void Deliver(Batch& batch);

    std::vector<Contact> slots_;
    std::vector<uint32_t> freeSlots_;
    std::unordered_map<Key, uint32_t, KeyHash> index_;
    uint64_t nextSerial_ = 1;
    // Room kept from one check to the next.
    Batch spareBatch_;
    std::vector<Event> began_;
    std::vector<Event> stayed_;
    std::vector<size_t> order_;
};

}  // namespace engine::detail
