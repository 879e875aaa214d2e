/*
 * Two monsters that stay where they are placed. One hurts the hero on touch and, if its touch
 * limit is not negative, counts touches until it perishes; its death switches off its effector and
 * collider, pays and destroys it in one call. The other repeats a cycle coroutine, in which a
 * tween lowers and raises the hanging part and the attack animation's event then fires the shot.
 */
#include "enemies/rooted_monsters.h"

#include "enemies/projectiles/object_monster_fire_bullet.h"
#include "engine/animation/figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace stone {

void ObjectMonsterStatic::Describe(Schema<ObjectMonsterStatic>& schema) {
    schema.Extends<Monster>();
    schema.Field("m_ballHitTimes", &ObjectMonsterStatic::m_ballHitTimes);
}

void ObjectMonsterStatic::OnTriggerEnter(Collider& other) {
    if (!Notices(other)) return;
    HurtHero(m_healthReduce);
    // With a limit of 3 the third touch kills. The count is raised before it is compared, so a
    // limit of 0 acts like 1; a negative limit leaves the count alone.
    if (m_ballHitTimes >= 0 && ++m_count >= m_ballHitTimes) Perish();
}

void ObjectMonsterStatic::Dead() {
    ObjectBase::Dead();
    PlayDeathCry(Position());
    // It is removed at the end of the frame; until then it neither repels nor stings.
    if (auto* effector = Get<PointEffector>()) effector->SetEnabled(false);
    if (auto* collider = Get<Collider>()) collider->SetEnabled(false);
    ShowEffect(m_effectDead, *this, CenterPosition());
    PayCoins();
    Destroy(this);
}

void ObjectMonsterSpider::Describe(Schema<ObjectMonsterSpider>& schema) {
    schema.Extends<Monster>();
    schema.Field("m_range", &ObjectMonsterSpider::m_range);
    schema.Field("m_moveTime", &ObjectMonsterSpider::m_moveTime).Positive();
    schema.Field("m_bulletSpeed", &ObjectMonsterSpider::m_bulletSpeed);
    schema.Field("m_monster", &ObjectMonsterSpider::m_monster).Required();
    schema.Field("m_line", &ObjectMonsterSpider::m_line).Required();
    schema.Field("m_collider", &ObjectMonsterSpider::m_collider).Required();
    schema.Field("m_bullet", &ObjectMonsterSpider::m_bullet).Required();
}

Routine ObjectMonsterSpider::ICycle() {
    while (!isDead()) {
        m_ignoreHit = false;
        spine->Play("idle", kLoop);
        co_await Move();
        // A hit reaction that ended during the attack would put "idle" in its place.
        if (m_hurtTimer) m_hurtTimer->Stop();
        m_hurting = false;
        m_ignoreHit = true;
        co_await spine->Play("attack").OnEvent("attack", this, &ObjectMonsterSpider::Fire);
    }
}

Tween ObjectMonsterSpider::Move() {
    const float top = m_monster->Position().y;
    // The thread is as long as the distance from the top plus 1: size 1 at the top, and 11 after a
    // drop of 10. The collider's offset follows the hanging part, since the spider's own object
    // does not move.
    const auto follow = [this, top] {
        m_line->SetSize({m_line->Size().x, std::abs(m_monster->Position().y - top) + 1});
        m_collider->SetOffset({0, m_monster->LocalPosition().y});
    };
    // The second loop runs the first one backwards, so the part ends where it began and the next
    // cycle reads the same top.
    return tween::MoveY(m_monster, top - m_range, m_moveTime)
        .Ease(Ease::InCubic)
        .Loops(2, Loop::Yoyo)
        .OnUpdate(this, follow);
}

void ObjectMonsterSpider::Fire() const {
    // The last two arguments keep their defaults, no player and no curve, so the shot flies
    // straight.
    ObjectMonsterFireBullet::Fire(*m_bullet, *this, m_healthReduce, m_bulletSpeed);
}

void ObjectMonsterSpider::Disarm() {
    m_collider->SetEnabled(false);
    Monster::Disarm();
}

void ObjectMonsterSpider::Vanish() {
    Destroy(this);
}

}  // namespace stone
