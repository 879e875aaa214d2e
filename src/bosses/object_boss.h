#pragma once

#include <cmath>
#include <concepts>

#include "bosses/boss.h"
#include "core/main_model.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"

namespace stone {

/// Makes a family of `Boss` the end of a campaign level. It wakes when the level has opened, offers two boosts before
/// the fight, and keeps the level's coins hidden until it dies. It is never told that the hero has fallen.
template <std::derived_from<Boss> Family>
class ObjectBoss : public Family {
public:
    static void Describe(Schema<ObjectBoss>& schema) {
        schema.template Extends<Family>();
        schema.Field("beginZoom", &ObjectBoss::beginZoom);
        schema.Field("baseZoom", &ObjectBoss::baseZoom);
        schema.Field("bootDamageRatio", &ObjectBoss::bootDamageRatio);
    }

    /// Switches the hit reaction off; a family that wants it clears `m_ignoreHit` in its `OnCreate`.
    ObjectBoss() { this->m_ignoreHit = true; }

    float beginZoom = 0.7f;
    float baseZoom = 1;
    float bootDamageRatio = 1;  ///< Multiplies the damage that the boss takes.
    BoostDamageItem itemDamage;
    BoostHealthItem itemHealth;

protected:
    void OnCreate() override {
        Family::OnCreate();
        this->Listen(GameController::readyEvent, &ObjectBoss::OnReady);
        this->Listen(GameController::useBoostItemEvent, &ObjectBoss::OnUseBoostItem);
        this->Listen(GameController::readyPlayEvent, &ObjectBoss::OnReadyPlay);
    }

    void OnStart() override {
        GameController::ActiveCoin(false);
        Family::OnStart();
    }

private:
    static constexpr BoostItem kOffer{.price = 1500, .ratio = 2, .active = true};

    void OnReady() {
        if (this->isDead()) return;
        GameController::BeginBoss(this->Position());
        GameController::ZoomCamera(beginZoom, this->timeZoom);
        GameController::StopPlayer();
        this->BeginIntro(WaitBegin());
    }

    Routine WaitBegin() {
        co_await Seconds(this->timeZoom);
        co_await this->IAppear();
        GameController::ZoomCamera(baseZoom, this->timeZoom);
        co_await Seconds(this->timeZoom);

        itemDamage = {kOffer};
        itemHealth = {kOffer};
        this->EndIntro();
        GameController::ActiveBoss(this->avatar, true);
        GameController::ActiveBoostItem(itemDamage);
        GameController::ActiveBoostItem(itemHealth);
    }

    void OnUseBoostItem(const BoostOffer& item) {
        if (std::holds_alternative<BoostDamageItem>(item)) {
            bootDamageRatio = itemDamage.ratio == 0 ? 1 : static_cast<float>(itemDamage.ratio);
        } else if (itemHealth.ratio != 0) {
            this->bossDamage /= itemHealth.ratio;
        }
    }

    void OnReadyPlay() {
        if (this->BeginFight()) GameController::ResumePlayer();
    }

    int DamageTaken(int damage) const override {
        return static_cast<int>(std::floor(bootDamageRatio * static_cast<float>(damage)));
    }

    void OnKilled() override {
        GameController::UpdatePoint(MainModel::remainPoint);
        GameController::ActiveCoin(true);
        if (this->m_death.effectAtOnce) this->InitEffectDead();
    }

    void OnDead() override {
        GameController::ActiveMagnet();
        if (!this->m_death.effectAtOnce) this->InitEffectDead();
    }
};

}  // namespace stone
