#pragma once

#include <concepts>
#include <string>

#include "bosses/boss.h"
#include "engine/scene/schema.h"
#include "level/game_controller.h"

namespace stone {

/// Makes a family of `Boss` a member of a challenge wave. A keyed signal wakes it, and it stops whenever the hero is
/// stopped, until the next revival. Only a cycle is stopped: an intro always gives the camera back. The signal, given
/// again, runs the intro again over a fight that goes on.
template <std::derived_from<Boss> Family>
class ObjectBossChallenge : public Family {
public:
    static void Describe(Schema<ObjectBossChallenge>& schema) {
        schema.template Extends<Family>();
        schema.Field("keyActive", &ObjectBossChallenge::keyActive);
        schema.Field("virtualCamera", &ObjectBossChallenge::virtualCamera).Required();
    }

    std::string keyActive = "boss";
    Ref<Object> virtualCamera;  ///< Frames the intro.
    bool stateBoss = false;     ///< The signal that woke it was on; only then does it fight.

protected:
    void OnCreate() override {
        Family::OnCreate();
        this->Listen(GameController::triggerEvent, &ObjectBossChallenge::OnReady);
        this->Listen(GameController::readyPlayEvent, &ObjectBossChallenge::OnReadyPlay);
        this->Listen(GameController::stopPlayerEvent, [this] { this->OnFinish(); });
    }

private:
    void OnReady(const std::string& key, bool state) {
        if (key != keyActive || this->isDead() || !this->Owner().IsActive()) return;
        stateBoss = state;
        GameController::BeginBoss(this->Position());
        this->RepeatIntro(WaitBegin());
    }

    Routine WaitBegin() {
        virtualCamera->SetActive(true);
        co_await Seconds(this->timeZoom);
        GameController::ActiveWarningBoss(true);
        co_await this->IAppear();
        co_await Seconds(this->timeZoom);
        HandOver();
    }

    /// Announcing the boss is also what sends the level's camera back to the hero.
    void HandOver() {
        this->EndIntro();
        GameController::ActiveBoss(this->avatar, false);
        virtualCamera->SetActive(false);
    }

    void OnIntroCut() override { HandOver(); }

    void OnReadyPlay() {
        if (stateBoss) this->BeginFight();
    }

    void OnKilled() override {
        this->ObjectBase::Dead();
        this->InitEffectDead();
        if (this->m_death.showsCoins) GameController::ActiveCoin(true);
    }
};

}  // namespace stone
