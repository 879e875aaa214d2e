/*
 * Shows the effects of bought boosts and drawn challenge boosters, and books the drawn percentages
 * in the shared booster record of MainModel. CreateBoosts subscribes to the events: a purchase
 * only raises a flag, and a later event starts the routine that plays the flagged effects in turn
 * and then reports that play may begin. A draw updates the record, passes it to
 * ChallengeController and starts a similar routine. Healing on a kill later reads its percentage
 * back from the same record.
 */
#include "core/main_model.h"
#include "engine/scene/world.h"
#include "level/game_controller.h"
#include "level/hero/character_controller_2d.h"
#include "level/hero/player.h"

// A boss applies the boosts that it sold, and the hero only shows them. A challenge's boosters are booked here.

namespace stone {
namespace {

constexpr float kBossBoostTime = 1.5f;
constexpr float kBoosterTime = 2.5f;
constexpr std::string_view kDamageSound = "damage_boost";
constexpr std::string_view kHealthSound = "health_boost";

}  // namespace

void Player::CreateBoosts() {
    // The offer's type picks the flag: anything but a damage item counts as health, so a third
    // kind of offer would need its own case.
    Listen(GameController::useBoostItemEvent, [this](const BoostOffer& item) {
        (std::holds_alternative<BoostDamageItem>(item) ? m_boostDamage : m_boostHealth) = true;
    });
    Listen(GameController::boostItemEvent, [this] { Start(IBoostItems()); });
    Listen(ChallengeController::onActiveShieldEvent,
           [this](bool active) { m_effectShieldChallenge->SetActive(active); });
    Listen(ChallengeController::onDetailGachaEvent, &Player::OnDetailGacha);
    Listen(ChallengeController::onBoostHealOnKillEvent, &Player::OnBoostHealOnKill);
}

Routine Player::IBoostItems() {
    // Input stays locked through the waits, 3 seconds when both boosts were bought, and is
    // released before ReadyPlay.
    m_controller->LockInput();
    if (m_boostDamage) {
        // As a sibling of the hero the effect no longer follows the hero's own transform, until
        // the loop at the end takes it back.
        m_effectBoostDamage->SetParent(Owner().Parent());
        co_await IShowBoost(m_effectBoostDamage, kDamageSound, kBossBoostTime);
    }
    if (m_boostHealth) {
        m_effectBoostHealth->SetParent(Owner().Parent());
        co_await IShowBoost(m_effectBoostHealth, kHealthSound, kBossBoostTime);
    }
    m_controller->UnLockInput();
    GameController::ReadyPlay();

    // Hidden and taken back rather than destroyed, so that the offers can be made again.
    m_boostDamage = m_boostHealth = false;
    for (Object* effect : {&*m_effectBoostDamage, &*m_effectBoostHealth}) {
        effect->SetActive(false);
        effect->SetParent(&Owner());
        effect->SetLocalPosition({});
    }
}

Routine Player::IShowBoost(Ref<Object> effect, std::string_view sound, float seconds) {
    PlayHere(sound);
    effect->SetActive(true);
    co_await Seconds(seconds);
}

void Player::OnDetailGacha(const BoosterDraw& detail) {
    BoosterChallenege& boosters = MainModel::boosterChallenge;
    for (const auto& [type, percent] : detail) {
        if (type == BoosterType::DamageUp) {
            boosters.isDamageUp = true;
            // Damage adds up over draws while the healing percentages are replaced: draws of 10
            // and then 15 leave damage at 25, but healing on a kill at 15.
            boosters.damageUp += percent;
        } else if (type == BoosterType::HealOnKill) {
            boosters.isHealOnKill = true;
            boosters.percentHealOnKill = percent;
        } else {
            boosters.isHeal = true;
            boosters.percentHeal = percent;
        }
    }
    if (boosters.isDamageUp) ChallengeController::BoosterDamageUp(true, boosters.damageUp);
    if (boosters.isHealOnKill) ChallengeController::BoosterHealOnKill(true);
    if (boosters.isHeal) ChallengeController::BoosterHeal(true, boosters.percentHeal);
    Start(IShowBoosters());
}

/// The flags only mark what is still to be shown: the percentages of damage and of healing on a kill last for the run.
Routine Player::IShowBoosters() {
    BoosterChallenege& boosters = MainModel::boosterChallenge;
    // The flag is cleared before the wait, so that a routine started meanwhile by another draw
    // does not show the same booster again.
    if (std::exchange(boosters.isDamageUp, false)) {
        co_await IShowBoost(m_effectBoostDamageChallenge, kDamageSound, kBoosterTime);
    }
    if (std::exchange(boosters.isHealOnKill, false)) {
        co_await IShowBoost(m_effectBoostHealOnKillChallenge, kHealthSound, kBoosterTime);
    }
    if (std::exchange(boosters.isHeal, false)) {
        co_await IShowBoost(m_effectBoostHealChallenge, kHealthSound, kBoosterTime);
    }
    boosters.percentHeal = 0;
    m_effectBoostDamageChallenge->SetActive(false);
    m_effectBoostHealOnKillChallenge->SetActive(false);
    m_effectBoostHealChallenge->SetActive(false);
}

void Player::OnBoostHealOnKill() {
    const float percent = MainModel::boosterChallenge.percentHealOnKill;
    // The cast drops the fraction: 5 percent of a maximum of 150 is 7.5, and heals 7.
    if (percent != 0) GameController::UpdateHealth(static_cast<int>(percent * MainModel::S_MAX_HEALTH / 100));
}

}  // namespace stone
