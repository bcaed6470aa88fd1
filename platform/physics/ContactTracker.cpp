/*
 * Turns the contact points Bullet holds after a step into enter, stay and exit callbacks.
 * afterStep() folds the points into one event per pair of colliders, compares these with the pairs
 * remembered in pairs_, and queues the result in events_. colliderRemoved() queues exits into the
 * same list, and deliverQueued() empties it in order. Because callbacks can change the world,
 * deliver() checks each event again just before sending it, and dispatching_ keeps a nested call
 * from starting a second delivery loop.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

#include <exception>

namespace physics::detail {
namespace {

// Manifold points are kept a little past touching; a trigger counts only real overlap.
constexpr float triggerSlop = 0.0f;

// Colliders without a body, or whose body is not in the world, count as standing still.
engine::Vector3 velocityOf(const Collider& c) {
    Rigidbody* rb = c.attachedRigidbody();
    return rb && rb->inWorld() ? rb->velocity() : engine::Vector3(0);
}

// The active behaviours that hear about a collider: those on its object and, when the body it
// moves with sits on another object, those there too.
std::vector<engine::Ref<engine::Behaviour>> receiversOf(Collider& c) {
    // The list is complete before the first callback runs, so callbacks can add or remove
    // components without disturbing the walk over them.
    std::vector<engine::Ref<engine::Behaviour>> out;
    auto collect = [&out](engine::GameObject& object) {
        for (const auto& component : object.components())
            if (auto* b = dynamic_cast<engine::Behaviour*>(component.get()))
                if (b->isActiveAndEnabled()) out.emplace_back(b);
    };
    collect(c.gameObject());
    if (Rigidbody* rb = c.attachedRigidbody())
        if (&rb->gameObject() != &c.gameObject()) collect(rb->gameObject());
    return out;
}

// Calls `call` on each behaviour that hears about `receiver`, while it and `other` are still there.
template <class Call> void notify(Collider& receiver, Collider& other, const char* what, Call call) {
    engine::Ref<Collider> otherRef(&other);
    for (auto& ref : receiversOf(receiver)) {
        engine::Behaviour* b = ref.get();
        // Checked again for each receiver, because the callback before it may have disabled or
        // destroyed this behaviour or the other collider.
        if (!b || !b->isActiveAndEnabled() || !otherRef) continue;
        engine::guardedCall(*b, what, [&] { call(*b); });
    }
}

} // namespace

void ContactTracker::afterStep(btDispatcher& dispatcher) {
    ++step_;
    found_.clear();
    // Events already waiting in the queue have their kind; only those added from this index on are
    // sorted into enter and stay below.
    std::size_t firstNew = events_.size();
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        // Bullet keeps a manifold while two objects are merely near each other, so one without
        // points is not a touch.
        if (points == 0) continue;
        const btCollisionObject* objA = m->getBody0();
        const btCollisionObject* objB = m->getBody1();
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // One collision object can stand for several colliders (a body's compound), so the
            // collider is looked up for each point with its child index, not once per manifold.
            Collider* ca = system_.colliderOf(objA, pt.m_index0);
            Collider* cb = system_.colliderOf(objB, pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            bool trigger = ca->isTrigger || cb->isTrigger;
            // A trigger point at distance 0.01 is a near miss and is dropped, while one at -0.01
            // counts. Solid pairs skip this test, so their contacts can have a small positive
            // separation.
            if (trigger && pt.getDistance() > triggerSlop) continue;
            // Null for a collider without a body. The test below checks for that first, or two
            // static colliders would pass as parts of the same body.
            Rigidbody* ra = ca->attachedRigidbody();
            Rigidbody* rbB = cb->attachedRigidbody();
            // A body's own colliders never report each other, nor does a mover with what it carries.
            if (ra && ra == rbB) continue;
            if ((ca->isMover() && cb->transform().isChildOf(ca->transform())) ||
                (cb->isMover() && ca->transform().isChildOf(cb->transform())))
                continue;
            // Solid contacts are reported only where something is simulated.
            if (!trigger && !(ra && !ra->isKinematic && !ca->isMover()) &&
                !(rbB && !rbB->isKinematic && !cb->isMover()))
                continue;
            // The lower address goes first, so a pair gets the same key whichever way round Bullet
            // lists it. std::less is used because plain < gives no guaranteed order for unrelated
            // pointers.
            bool swap = std::less<const Collider*>()(cb, ca);
            Key key = swap ? Key{cb, ca} : Key{ca, cb};
            // Maps the pair to the index its event is about to get. If the pair is already there,
            // the old index comes back and the point joins that event, so a box resting on four
            // points gives one event with four contacts. An index stays good when events_ grows; a
            // pointer would not.
            auto [it, inserted] = found_.try_emplace(key, events_.size());
            if (inserted) {
                Event e;
                e.trigger = trigger;
                e.a = engine::Ref<Collider>(const_cast<Collider*>(key.a));
                e.b = engine::Ref<Collider>(const_cast<Collider*>(key.b));
                events_.push_back(std::move(e));
            }
            Event& e = events_[it->second];
            if (!trigger) {
                // Bullet's normal points from B toward A; ours from the other side toward `a`.
                btVector3 n = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
                ContactPoint cp;
                // The two surfaces have slightly different points when they overlap or stand
                // apart; the midpoint favours neither side.
                cp.point = toGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
                cp.normal = toGlm(n);
                cp.thisCollider = const_cast<Collider*>(key.a);
                cp.otherCollider = const_cast<Collider*>(key.b);
                cp.separation = pt.getDistance();
                e.contacts.push_back(cp);
                // Adds up the normal impulses as a push on `a`: two points of 3 each along (0, 1,
                // 0) give (0, 6, 0). Friction is not part of the sum.
                e.impulse += toGlm(n * pt.getAppliedImpulse());
            }
        }
    }
    // Enter for new pairs, stay for known ones, exit for the ones no longer touching.
    for (std::size_t i = firstNew; i < events_.size(); ++i) {
        Event& e = events_[i];
        Key key{e.a.get(), e.b.get()};
        auto it = pairs_.find(key);
        if (it == pairs_.end() || it->second.trigger != e.trigger) {
            if (it != pairs_.end()) {
                Event exit;
                exit.kind = Kind::Exit;
                exit.trigger = it->second.trigger;
                exit.a = it->second.a;
                exit.b = it->second.b;
                events_.push_back(std::move(exit));
            }
            Pair pair{e.a, e.b, e.trigger, step_};
            pairs_[key] = pair;
            events_[i].kind = Kind::Enter;
        } else {
            // The fresh stamp keeps the pair out of the exit sweep below.
            it->second.seen = step_;
            e.kind = Kind::Stay;
        }
    }
    // A pair not stamped in this step no longer touches: one last seen in step 41 gets its exit in
    // step 42. The event copies the references before the pair is erased, and erase() returns the
    // next valid iterator.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seen != step_) {
            Event exit;
            exit.kind = Kind::Exit;
            exit.trigger = it->second.trigger;
            exit.a = it->second.a;
            exit.b = it->second.b;
            events_.push_back(std::move(exit));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    deliverQueued();
}

// Keys hold bare addresses, so a collider's pairs must go when it leaves; otherwise a later
// collider at the same address could be taken for one already touching.
void ContactTracker::colliderRemoved(Collider& collider) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.a == &collider || it->first.b == &collider) {
            Event exit;
            exit.kind = Kind::Exit;
            exit.trigger = it->second.trigger;
            exit.a = it->second.a;
            exit.b = it->second.b;
            // Tells deliver() to skip its in-world test, which this collider may fail by then, and
            // to leave this side out of the callbacks. Only the address is compared.
            exit.departed = &collider;
            events_.push_back(std::move(exit));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    if (!dispatching_) deliverQueued();
}

void ContactTracker::deliverQueued() {
    // A call made from inside a callback returns here; the loop already running reads the size
    // afresh each round and reaches the new events.
    if (dispatching_) return;
    dispatching_ = true;
    // Callbacks may disable or destroy colliders, which queues more exits behind these.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        // Moved out first, because a callback can append to events_ and reallocate it, which would
        // leave a reference dangling.
        Event e = std::move(events_[i]);
        deliver(e);
    }
    events_.clear();
    dispatching_ = false;
}

void ContactTracker::deliver(const Event& e) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    // A collider destroyed since the event was queued leaves an empty reference, and the event is
    // dropped.
    if (!a || !b) return;
    if (!e.departed) {
        // A collider that left the world after this was queued already had its exit.
        if (!a->inWorld() || !b->inWorld()) return;
        // An earlier callback may have disabled and re-enabled a collider: it is in the world
        // again, but its pair was erased, so the queued enter or stay no longer holds. Exits skip
        // this test because their pair is normally erased before they are delivered.
        if (e.kind != Kind::Exit) {
            Key key{a, b};
            if (!pairs_.contains(key)) return;
        }
    }
    auto hears = [&](Collider& c) {
        if (&c == e.departed) return false;
        // With no scene unloading, unloading_ is null and this filters nothing.
        return !(unloading_ && &c.gameObject().scene() == unloading_);
    };
    if (e.trigger) {
        if (hears(*a)) sendTrigger(e.kind, *a, *b);
        if (hears(*b)) sendTrigger(e.kind, *b, *a);
    } else {
        // Contacts and impulse are stored as `a` sees them, so only the call for `b` asks for a
        // flip.
        if (hears(*a)) sendCollision(e.kind, *a, *b, e, false);
        if (hears(*b)) sendCollision(e.kind, *b, *a, e, true);
    }
}

void ContactTracker::sendTrigger(Kind kind, Collider& receiver, Collider& other) {
    switch (kind) {
    case Kind::Enter:
        notify(receiver, other, "onTriggerEnter", [&](engine::Behaviour& b) { b.onTriggerEnter(other); });
        break;
    case Kind::Stay:
        notify(receiver, other, "onTriggerStay", [&](engine::Behaviour& b) { b.onTriggerStay(other); });
        break;
    case Kind::Exit:
        notify(receiver, other, "onTriggerExit", [&](engine::Behaviour& b) { b.onTriggerExit(other); });
        break;
    }
}

void ContactTracker::sendCollision(Kind kind, Collider& receiver, Collider& other, const Event& e,
                                   bool flip) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.gameObject = &other.gameObject();
    c.transform = &other.transform();
    c.impulse = flip ? -e.impulse : e.impulse;
    // Read at delivery, so it is the motion after the step, not before the impact. With the other
    // side at 3 along x and the receiver at 5, the result is -2.
    c.relativeVelocity = velocityOf(other) - velocityOf(receiver);
    if (kind != Kind::Exit) {
        // A copy, because the same event serves both sides and the flip below must not reach the
        // stored contacts. Point and separation read the same from either side, so they stay as
        // they are.
        c.contacts = e.contacts;
        if (flip)
            for (ContactPoint& p : c.contacts) {
                p.normal = -p.normal;
                std::swap(p.thisCollider, p.otherCollider);
            }
    }
    switch (kind) {
    case Kind::Enter:
        notify(receiver, other, "onCollisionEnter", [&](engine::Behaviour& b) { b.onCollisionEnter(c); });
        break;
    case Kind::Stay:
        notify(receiver, other, "onCollisionStay", [&](engine::Behaviour& b) { b.onCollisionStay(c); });
        break;
    case Kind::Exit:
        notify(receiver, other, "onCollisionExit", [&](engine::Behaviour& b) { b.onCollisionExit(c); });
        break;
    }
}

} // namespace physics::detail
