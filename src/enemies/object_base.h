#pragma once

#include <optional>
#include <string>

#include "enemies/floating_health_bar.h"
#include "engine/scene/component.h"

namespace stone {

class CoinEffect;
class Figure;
class SpriteRenderer;

/// The base of everything that can be shot: monsters, bosses and breakable objects. It owns the hit points, the
/// floating health bar and the hit reaction. An override of `OnCreate` or `Dead` calls this one.
class ObjectBase : public Component {
public:
    /// The front bar's width at full health.
    static constexpr float MAX_WIDTH_PROGRESS = FloatingHealthBar::kFullWidth;

    static void Describe(Schema<ObjectBase>& schema);

    bool isDead() const { return m_currentHp <= 0; }
    float remainHp() const { return health > 0 ? static_cast<float>(m_currentHp) / static_cast<float>(health) : 0; }
    int currentHp() const { return m_currentHp; }
    /// Where the hero aims and where effects appear: `center`, or else the object itself.
    Vec2 CenterPosition() const { return center ? center->Position() : Position(); }

    /// The resting scale of the figure's object.
    std::optional<Vec2> baseSpineScale() const { return m_baseSpineScale; }
    void SetBaseSpineScale(std::optional<Vec2> scale) { m_baseSpineScale = scale; }
    /// Takes the present scale as the resting one, before a spawner shrinks the figure to grow it in.
    void InitSpineScale();

    /// The one way to damage it. Only an object with a front bar dies of it.
    virtual void Hurt(int damage, bool isCritical, float knockback);
    virtual void Dead();

    int health = 100;
    int coin = 10;              ///< Level coins paid at its death
    bool isBigObject = false;   ///< Gets the large aim marker.
    float antiKnockback = 100;  ///< The percentage of a knock-back that it ignores
    int knockbackForce = 0;
    float weaponSlow = 0;
    Ref<Object> center;
    /// The front bar. Its parent is the bar object, which also holds the trailing bar "hp-progress-white".
    Ref<SpriteRenderer> healthProgress;
    Ref<Figure> spine;
    Ref<CoinEffect> coinEffect;

protected:
    void OnCreate() override;
    /// Keeps the bar upright and at its size. Late, so that it follows every turn made in the frame.
    void OnLateUpdate() override;

    // The steps of a hit reaction. A hit during one knocks back again, but does not slow again.
    virtual void DOSlowSpeed() {}
    virtual void DoResumeSpeed() {}
    virtual void Knockback() {}
    virtual Routine IHurt();

    /// Redraws the bar, and calls `Dead` when no hit points are left.
    void UpdateHealthProgress(bool init);

    Ref<Object> m_effectBlood;
    bool m_lockHurt = false;   ///< A hit reaction ends at once.
    bool m_ignoreHit = false;  ///< Hits cost hit points, but start no reaction.
    bool m_hurting = false;
    int m_currentHp = 0;
    std::optional<Vec2> m_baseSpineScale;
    float m_knockback = 0;                     ///< Of the last hit, after `antiKnockback`
    std::optional<RoutineHandle> m_hurtTimer;  ///< Empty until the first hit reaction.
    std::string m_lastAnim;                    ///< What the first reaction interrupted; each one returns to it.

private:
    void ShowImpact();

    FloatingHealthBar m_bar;
    float m_lastTimeSound = -kUnlimited;
};

}  // namespace stone
