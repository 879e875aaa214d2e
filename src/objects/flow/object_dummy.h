#pragma once

#include "engine/scene/component.h"

namespace stone {

/// Leaves another object in its place when it is destroyed during play: a monster's loot, a pickup's sparkle.
class ObjectDummy : public Component {
public:
    static void Describe(Schema<ObjectDummy>& schema);

    void SpawnObject();

    Ref<Object> dummyObject;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool m_isQuitting = false;
};

}  // namespace stone
