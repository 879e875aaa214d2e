#pragma once

#include "core/game_enums.h"
#include "objects/rides/track_carrier.h"

namespace stone {

/// A tub on rails. Only its look tilts with the track: the floor stays level, so that the rider does not slide.
class Cart : public TrackCarrier {
public:
    static void Describe(Schema<Cart>& schema);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    /// `None` stops it.
    void Roll(EDirection direction);

    EDirection m_moveDirection = EDirection::None;
    Ref<Object> m_tub;

private:
    virtual void OnBoarded() = 0;
    /// Left or right is held by a rider.
    virtual void OnSteer(EDirection /*direction*/) {}

    void OnPlaced(Vec2 heading) override;
    void OnCarTriggerEnter(Collider& other);
    void OnCarTriggerExit(Collider& other);
    void Steer(EDirection direction);

    Ref<Object> m_audioMoving;
};

/// The cart that left and right drive.
class ObjectCar : public Cart {
private:
    void OnCreate() override;
    void OnBoarded() override;
    void OnSteer(EDirection direction) override { Roll(direction); }
};

/// The cart that drives itself, and throws the hero out at the track's end or when its health changes.
class ObjectCarAuto : public Cart {
public:
    static void Describe(Schema<ObjectCarAuto>& schema);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnBoarded() override;
    void ThrowOut(float force);

    EDirection m_startDirection = EDirection::Right;
};

}  // namespace stone
