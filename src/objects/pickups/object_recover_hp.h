#pragma once

#include "engine/scene/component.h"

namespace stone {

struct AudioClip;

/// A health pack: a small body that is taken when the hero bumps into it.
class ObjectRecoverHp : public Component {
public:
    static void Describe(Schema<ObjectRecoverHp>& schema);

private:
    void OnCollisionEnter(const Collision& collision) override;

    int m_health = 0;
    const AudioClip* m_audio = nullptr;
    bool m_stop = false;
};

}  // namespace stone
