/*
 * Shared ground for the physics tests: a component that records contact events as text, and a
 * fixture that builds standard objects and drives them. The fixture's Drive uses the recorder's
 * step callback, so a driven body carries a ContactLog of its own.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "support/engine_test.h"

namespace stone {

/// Writes down the contacts of its object: "+tag" and "-tag" for triggers, "[tag" and "]tag" for solids.
class ContactLog : public Component {
public:
    // Empties the log as it returns it, so each expectation sees only what happened since the last
    // call.
    std::string Take() { return std::exchange(m_text, {}); }

    std::function<void(Collider&)> onEnter;
    std::function<void()> onStep;
    // Counts trigger and solid stays together, one for each event; tests reset it by hand.
    int stays = 0;
    // From the latest solid enter; stays do not refresh it.
    Vec2 normal;

private:
    void Write(const char* mark, const Collider& other) { m_text += mark + other.Tag(); }

    void OnStep() override {
        if (onStep) onStep();
    }
    void OnTriggerEnter(Collider& other) override {
        Write("+", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Write("-", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Write("[", collision.other);
        normal = collision.normal;
    }
    void OnCollisionStay(const Collision& /*collision*/) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Write("]", collision.other); }

    std::string m_text;
};

class PhysicsTest : public EngineTest {
protected:
    /// Its top is at height 0.
    Object& Floor() { return Build("{tag: floor, layer: ground, BoxCollider: {size: [60, 1], offset: [0, -0.5]}}"); }

    /// A body of the hero's build, with its origin at its feet.
    RigidBody& Runner(Vec2 position) {
        // The box is 1.8 high and shifted up by 0.9, which puts its lower edge at the origin.
        // Without friction, pressing against a wall does not slow its fall.
        Object& runner = Build(R"(
            tag: runner
            layer: player
            RigidBody: {mass: 2.5, gravityScale: 5.5, freezeRotation: true, continuous: true, material: {friction: 0}}
            BoxCollider: {size: [0.8, 1.8], offset: [0, 0.9]})");
        runner.SetPosition(position);
        return runner.Require<RigidBody>();
    }

    // Sets the horizontal speed again on each step and leaves y to gravity. The callback refers to
    // the body by reference, which holds because the log sits on the same object.
    static void Drive(RigidBody& body, float speed) {
        body.Owner().Add<ContactLog>().onStep = [&body, speed] { body.SetVelocityX(speed); };
    }

    // Casts the collider's whole bounding box 0.2 down, so it also says yes just above the ground.
    // Only the layers ground and box count.
    static bool IsGrounded(const RigidBody& body) {
        const Rect bounds = body.Get<Collider>()->Bounds();
        return Physics::BoxCast(bounds.Center(), bounds.Size(), {0, -1}, 0.2f, {"ground", "box"}).has_value();
    }
};

}  // namespace stone
