/*
 * Passes six kinds of physics contact on, each to its own list of bindings filled through the
 * schema. None of the lists is required, and an empty one means that the contact is ignored. The
 * callbacks differ only in the list they choose; the loop is shared.
 */
#include "core/trigger_2d_helper.h"

#include "engine/physics/collision.h"
#include "engine/scene/schema.h"

namespace stone {
namespace {

// A template because the contacts differ in type: triggers pass a Collider that handlers may
// change, while for collisions Contact is deduced as const Collision.
template <class Contact>
void Relay(const std::vector<Binding>& handlers, Contact& contact) {
    for (const Binding& handler : handlers) handler.Call(contact);
}

}  // namespace

void Trigger2DHelper::Describe(Schema<Trigger2DHelper>& schema) {
    schema.Field("m_onTriggerEnter2D", &Trigger2DHelper::m_onTriggerEnter2D);
    schema.Field("m_onTriggerExit2D", &Trigger2DHelper::m_onTriggerExit2D);
    schema.Field("m_onTriggerStay2D", &Trigger2DHelper::m_onTriggerStay2D);
    schema.Field("m_onCollisionEnter2D", &Trigger2DHelper::m_onCollisionEnter2D);
    schema.Field("m_onCollisionExit2D", &Trigger2DHelper::m_onCollisionExit2D);
    schema.Field("m_onCollisionStay2D", &Trigger2DHelper::m_onCollisionStay2D);
}

void Trigger2DHelper::OnTriggerEnter(Collider& other) {
    Relay(m_onTriggerEnter2D, other);
}

void Trigger2DHelper::OnTriggerExit(Collider& other) {
    Relay(m_onTriggerExit2D, other);
}

void Trigger2DHelper::OnTriggerStay(Collider& other) {
    Relay(m_onTriggerStay2D, other);
}

void Trigger2DHelper::OnCollisionEnter(const Collision& collision) {
    Relay(m_onCollisionEnter2D, collision);
}

void Trigger2DHelper::OnCollisionExit(const Collision& collision) {
    Relay(m_onCollisionExit2D, collision);
}

void Trigger2DHelper::OnCollisionStay(const Collision& collision) {
    Relay(m_onCollisionStay2D, collision);
}

}  // namespace stone
