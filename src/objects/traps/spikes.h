#pragma once

#include "objects/traps/trap.h"

namespace stone {

class BoxCollider;
class RigidBody;
class SpriteRenderer;

/// A strip of spikes, whose two halves hurt the hero and push it off.
class ObjectFlax : public Trap {
public:
    static void Describe(Schema<ObjectFlax>& schema);

    void ResizeWidth();
    void UpdateForce();

private:
    void OnAuthor() override;

    float m_width = 5;
    int m_forceMagnitude = 10000;
    Ref<BoxCollider> m_left;
    Ref<BoxCollider> m_right;
    Ref<SpriteRenderer> m_item;
};

class ObjectFlaxChild : public TrapPart {};

/// A spike that breaks loose when the hero passes below it.
class ObjectFlaxFall : public Trap {
public:
    static void Describe(Schema<ObjectFlaxFall>& schema);

    bool IsFall() const { return m_fall; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    Routine IFall();

    float m_timeDelay = 0;
    Ref<RigidBody> m_bodyRigid;
    Ref<BoxCollider> m_bodyBox;  ///< Notices the hero; stretched down to the ground at the start.
    LayerMask m_layerGround;
    bool m_fall = false;
};

/// The falling body, which shatters on the first thing that it meets.
class ObjectFlaxFallChild : public Component {
public:
    static void Describe(Schema<ObjectFlaxFallChild>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<ObjectFlaxFall> m_flax;
    Ref<Object> m_effectDead;
    bool m_stop = false;
};

}  // namespace stone
