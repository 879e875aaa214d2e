#pragma once

#include <string>

#include "engine/scene/component.h"

namespace stone {

/// Tells analytics, once, that the hero has come this far.
class ObjectTriggerTracking : public Component {
public:
    static void Describe(Schema<ObjectTriggerTracking>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    std::string m_key;
    bool m_stop = false;
};

}  // namespace stone
