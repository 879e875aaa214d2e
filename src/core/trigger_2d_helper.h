#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stone {

/// Forwards the contacts of a child collider to the component that owns it, by handler name and in list order. A
/// trigger's handler takes the other `Collider&`, a collision's the `const Collision&`.
///
///     Trigger2DHelper: {m_onTriggerEnter2D: OnVisionTriggerEnter}
class Trigger2DHelper : public Component {
public:
    using TriggerHandler = Binding;

    static void Describe(Schema<Trigger2DHelper>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    std::vector<TriggerHandler> m_onTriggerEnter2D;
    std::vector<TriggerHandler> m_onTriggerExit2D;
    std::vector<TriggerHandler> m_onTriggerStay2D;
    std::vector<TriggerHandler> m_onCollisionEnter2D;
    std::vector<TriggerHandler> m_onCollisionExit2D;
    std::vector<TriggerHandler> m_onCollisionStay2D;
};

}  // namespace stone
