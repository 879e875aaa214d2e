#pragma once

#include "engine/scene/component.h"

namespace stone {

/// A checkpoint: lights once, and makes its place the one where the hero comes back.
class ObjectSavePoint : public Component {
public:
    static void Describe(Schema<ObjectSavePoint>& schema);

private:
    void OnStart() override { Light(false); }
    void OnTriggerEnter(Collider& other) override;

    void Light(bool lit);

    Ref<Object> m_off;
    Ref<Object> m_on;
    bool m_saved = false;
};

}  // namespace stone
