#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "objects/signals/signal_listener.h"

namespace stone {

class SpriteRenderer;

/// A floor in a shaft. A change of the signal's state sends it to the other stop, from wherever it is.
class ObjectElevator : public SignalListener {
public:
    static constexpr float MIN_Y = 0.5f;  ///< The floor's local height at the bottom stop

    static void Describe(Schema<ObjectElevator>& schema);

    void Up() { Travel(GetTopPos().y, -1); }
    void Down() { Travel(MIN_Y, 1); }

    float GetHeight() const { return m_height; }
    bool IsTop() const { return m_topToBot; }
    Vec2 GetTopPos() const { return GetBotPos() + Vec2{0, Distance()}; }
    Vec2 GetBotPos() const { return {m_floor->LocalPosition().x, MIN_Y}; }

private:
    void OnAuthor() override;
    void OnUpdate() override;
    void OnSignal(bool state) override;

    float Distance() const { return m_height - 1.1f; }
    void Travel(float y, float gearTurn);

    float m_time = 4;  ///< Of a whole run
    float m_height = 4;
    bool m_topToBot = false;  ///< It rests at the top.
    Ref<Object> m_floor;
    Ref<Object> m_gear;
    Ref<SpriteRenderer> m_rail;
    bool m_state = false;
};

/// Carries the hero who stands in its trigger.
class ObjectElevatorFloor : public Component {
private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A platform that runs along its path while the signal is true, and back while it is false. It carries the hero, boxes
/// and rollers that nothing else carries.
class ObjectElevatorPath : public SignalListener {
public:
    static void Describe(Schema<ObjectElevatorPath>& schema);

    void Move();
    void MoveInvert() const { m_tween.PlayBackwards(); }

    const std::vector<Vec2>& GetPath() const { return m_path; }
    void UpdatePath(Vec2 point, int index) { m_path.at(index) = point; }

private:
    void OnStart() override;
    void OnSignal(bool state) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float m_moveTime = 4;
    std::vector<Vec2> m_path;  ///< Scene coordinates; it rests on the first point.
    bool m_state = false;
    Tween m_tween;
};

/// An arm that every signal starts or stops: it turns to an angle once, or swings there and back without end.
class ObjectRotatePivot : public SwitchedListener {
public:
    static void Describe(Schema<ObjectRotatePivot>& schema);

    void StartRotate() const;
    void StayStill() const { tween::Kill(m_rotatePivot); }

    void UpdateDistance() const { m_rotateContent->SetLocalPosition({m_distance, 0}); }
    void UpdateAngle();

private:
    void OnAuthor() override;
    void Apply() override;

    bool m_isLoop = false;
    float m_moveSpeed = 0;  ///< Seconds for one swing
    float m_distance = 0;   ///< From the pivot to the content
    float m_angle = 0;
    Ref<Object> m_rotatePivot;
    Ref<Object> m_rotateContent;
};

}  // namespace stone
