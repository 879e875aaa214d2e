#pragma once

#include <string>

#include "engine/scene/component.h"

namespace stone {

class Figure;

/// A cage that ends the level in place of the door. When the targets are taken and the hero brings its key, the key
/// flies to the lock and answers with the keyed signal, which breaks the cage open.
class ObjectHomeRescue : public Component {
public:
    static void Describe(Schema<ObjectHomeRescue>& schema);

private:
    void OnAuthor() override;
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;

    void OnSignal(const std::string& key, bool state);

    std::string m_key;
    int m_skin = 1;                 ///< The prisoner's
    Ref<Object> m_startFinishPont;  ///< The key flies to a point above it.
    Ref<Figure> m_door;
    Ref<Figure> m_skinSpine;
    bool m_state = false;     ///< It is open.
    bool m_trigger = false;   ///< The key is on its way.
    bool m_complete = false;  ///< The targets are taken.
};

}  // namespace stone
