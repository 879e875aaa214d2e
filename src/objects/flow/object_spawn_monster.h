#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace stone {

class CircleCollider;

struct MonsterSpawned {
    static void Describe(Schema<MonsterSpawned>& schema);

    Ref<Object> objectMonster;
    float timeSpawn = 0;  ///< Seconds after the entry before it
    float effectSize = 1;
};

/// Keeps monsters of the level hidden until the hero arrives, brings them in one after another, and raises its key
/// within a second after the last one is gone.
class ObjectSpawnMonster : public Component {
public:
    static void Describe(Schema<ObjectSpawnMonster>& schema);

    const std::vector<MonsterSpawned>& monster() const { return _monsters; }
    /// No listed monster exists any more; a hidden one still does.
    bool IsCleared() const;

    /// Hides the monsters.
    void Init();
    /// Starts, unless it has.
    void Active();

private:
    void OnAuthor() override { AdjustRange(); }
    /// Ahead of every start hook: hiding a monster that had started would end its routines for good.
    void OnCreate() override { Init(); }
    void OnTriggerEnter(Collider& other) override;

    void AdjustRange();
    Routine ISpawn();
    Routine ICreate(MonsterSpawned entry);
    static Routine IWaitForEnd(std::vector<MonsterSpawned> monsters, std::string key);

    float _radius = 5;
    std::string m_keyTrigger;
    std::vector<MonsterSpawned> _monsters;
    Ref<CircleCollider> _collider;
    Ref<Object> m_effectSpawn;  ///< Removes itself.
    bool m_active = false;
};

/// Runs spawners in turn once the hero arrives, and then raises its own key. Any other object in it is just shown.
class ObjectSpawnQueue : public Component {
public:
    static void Describe(Schema<ObjectSpawnQueue>& schema);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Routine ISpawn();

    std::string m_keyTrigger;
    std::vector<Ref<Object>> m_queue;
    bool m_active = false;
};

}  // namespace stone
