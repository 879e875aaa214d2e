#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace stone {

class BoxCollider;
class Figure;
class TextRenderer;

/// The door that ends a level. It opens while the hero stands in front of it, once the targets are taken or a goal
/// trigger has fired, and can be entered a second later.
class ObjectHome : public Component {
public:
    static void Describe(Schema<ObjectHome>& schema);

    /// Whether the hero is in front of a door: true in every step that it stays, false when it leaves.
    static inline Event<bool> areaEvent;

    Vec2 finishPoint() const { return m_finishPoint->Position(); }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    void OnArea(bool inside);
    void OnUpdatePoint(int remain, std::optional<Vec2> itemPos, int direction);
    void OnActiveDoor();
    void HideCounter();
    /// Only a boss level looks at its coins.
    void TryOpen(bool coinsAllow);
    void Open();

    Ref<TextRenderer> m_textStar;
    Ref<BoxCollider> m_hitBox;
    Ref<Object> m_finishPoint;      ///< Where the camera looks at the end.
    Ref<Object> m_startFinishPont;  ///< Where the hero walks to.
    Ref<Figure> m_spine;
    Ref<Object> m_starIcon;
    Ref<Object> m_ballIcon;
    Ref<Object> m_soundWheel;
    bool m_stop = false;
    bool m_complete = false;
    bool m_area = false;
    bool m_opened = false;
};

/// The area in front of a door.
class ObjectHomeChild : public Component {
private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// An area that lets the door open without its targets. It fires once.
class ObjectTriggerHome : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace stone
