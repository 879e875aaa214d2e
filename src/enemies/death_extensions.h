#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

/// Makes something happen when its object is destroyed in play, and nothing when the level or the game closes.
class DeathExtension : public Component {
protected:
    virtual void OnDeath() = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool m_stop = false;
};

/// Throws items upwards out of its object.
class ItemExtension : public DeathExtension {
public:
    static void Describe(Schema<ItemExtension>& schema);

private:
    void OnDeath() override;

    bool m_active = false;
    int m_value = 0;  ///< How many
    int m_force = 1000;
    Ref<Object> m_item;
};

/// Brings a walker back as several smaller, weaker ones. They are made and hidden when it starts, so that a challenge
/// wave counts them from the beginning.
class MonsterRebornExtension : public DeathExtension {
public:
    static void Describe(Schema<MonsterRebornExtension>& schema);

private:
    void OnStart() override;
    void OnDeath() override;

    static Routine IRelease(std::vector<Ref<Object>> copies, Vec2 position, Vec2 spineScale, std::string animation);

    int m_quantity = 0;
    float m_scale = 0.5f;
    float m_powerRatio = 0.5f;
    std::string m_rebornAnimation;  ///< Empty for none
    std::vector<Ref<Object>> m_monsters;
};

}  // namespace stone
