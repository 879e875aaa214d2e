#pragma once

#include <string>

#include "engine/scene/component.h"

namespace stone {

class Figure;

/// Opens the door or the cage of its key. Once picked up it waits unseen, and then flies from the display to the lock.
class ObjectKey : public Component {
public:
    static void Describe(Schema<ObjectKey>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnActive(const std::string& key, Vec2 position);

    std::string m_key;
    Ref<Figure> m_effect;  ///< The key is held once this has played.
    Vec2 m_baseScale;
    bool m_stop = false;
    bool m_active = false;
};

/// A key to the treasure on the home screen.
class ObjectKeySpecial : public Component {
public:
    static void Describe(Schema<ObjectKeySpecial>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnBodyTriggerEnter(Collider& other);

    Vec2 m_baseScale;
};

}  // namespace stone
