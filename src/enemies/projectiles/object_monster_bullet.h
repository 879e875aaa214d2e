#pragma once

#include "engine/scene/component.h"

namespace stone {

struct AudioClip;

/// A shot of a flyer or a boss. It ends at its first contact of any kind.
class ObjectMonsterBullet : public Component {
public:
    static void Describe(Schema<ObjectMonsterBullet>& schema);

    /// Clones the template beside `shooter` in the tree, shows it at `position` and calls `Init`.
    static ObjectMonsterBullet& Fire(const Object& bullet, const Component& shooter, Vec2 position, int damage,
                                     Vec2 direction, float speed);

    /// Arms it and sends it off. At speed 0 it is only armed: a mine stays, and a bomb with a body falls.
    void Init(int damage, Vec2 direction, float speed);

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Object> m_effect;
    const AudioClip* m_audio = nullptr;
    int m_damage = 0;
    bool m_active = false;
};

}  // namespace stone
