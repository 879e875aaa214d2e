/*
 * Shows arriving coins, hearts and skins: a notice with the amount, then copies of its icon that
 * fly to the counter and burst there. Events from MainController start a routine for each reward,
 * and HomeResult calls RainCoins and PlayFirework after a win. The model's totals are not changed
 * here; the routines only let the displayed numbers catch up with them. Rewards may overlap, so
 * the notices count their users and each flight of coins shares a Payout of its own.
 */
#include "home/screen/reward_effects.h"

#include <algorithm>
#include <cmath>

#include "core/animation/game_extension.h"
#include "core/game_constant.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/model/saturated.h"
#include "core/sound_manager.h"
#include "engine/animation/figure.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "home/widgets/coin_counter.h"

namespace stone {

namespace {

constexpr float kLaunchInterval = 0.1f;
constexpr int kCoinsToAPiece = 5;
constexpr int kMostBonusPieces = 10;
constexpr int kMostRainPieces = 20;

// users counts the routines sharing one notice. A second reward overwrites the amount, and
// ReleaseNotice hides the notice when the last user is done, so each call here needs one release.
void ShowNotice(Object& notice, const char* label, int amount, int& users) {
    ++users;
    notice.Child<Label>(label).text = "+" + std::to_string(amount);
    notice.SetActive(true);
}

void ReleaseNotice(Object& notice, int& users) {
    if (--users == 0) notice.SetActive(false);
}

// The Ref is taken by value, because the routine goes on after the caller's argument may be gone.
// Fade and scale run together for 0.2 seconds; the wait is on the scale alone.
Routine IFadeIn(Ref<Image> piece) {
    tween::Fade(*piece, 1, 0.2f);
    co_await tween::Scale(piece, 1, 0.2f);
}

/// Swings out by `swing` scene units on its way.
Tween Fly(const Image& piece, Vec2 swing, Vec2 end) {
    return tween::Path(piece, {piece.Position() + swing, end}, 0.8f, PathShape::Curved).Ease(Ease::InCubic);
}

Routine IBurst(Ref<Image> piece, float scale) {
    tween::Fade(*piece, 0, 0.5f);
    co_await tween::Scale(piece, scale, 0.5f);
    Destroy(piece);
}

}  // namespace

void RewardEffects::Describe(Schema<RewardEffects>& schema) {
    schema.Field("m_textCoin", &RewardEffects::m_textCoin).Required();
    schema.Field("m_textHeart", &RewardEffects::m_textHeart).Required();
    schema.Field("m_bonusCoin", &RewardEffects::m_bonusCoin).Required();
    schema.Field("m_bonusHeart", &RewardEffects::m_bonusHeart).Required();
    schema.Field("m_bonusSkin", &RewardEffects::m_bonusSkin).Required();
    schema.Field("m_effectWin", &RewardEffects::m_effectWin).Required();
    schema.Field("m_layerEffect", &RewardEffects::m_layerEffect).Required();
    schema.Field("m_coinCompleteHolder", &RewardEffects::m_coinCompleteHolder).Required();
    schema.Field("m_coinCompleteFinishPos", &RewardEffects::m_coinCompleteFinishPos).Required();
}

void RewardEffects::OnCreate() {
    Listen(MainController::updateHeartEvent,
           [this](int hearts, std::optional<Vec2>) { m_textHeart->text = std::to_string(hearts); });
    Listen(MainController::bonusCoinEvent, [this](int coins) { Start(IBonusCoin(coins)); });
    Listen(MainController::bonusHeartEvent, [this](int hearts) { Start(IBonusHeart(hearts)); });
    Listen(MainController::bonusSkinEvent, [this](int skin) { Start(IBonusSkin(skin)); });
    Listen(MainController::bonusCoinFireWorkEvent, &RewardEffects::OnBonusCoinEff);
}

void RewardEffects::PlayFirework() const {
    m_effectWin->SetActive(true);
    m_effectWin->Play();
}

// No coins fly for this event, so the counter goes straight to the total.
void RewardEffects::OnBonusCoinEff() {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_RECEIVE_REWARD);
    PlayFirework();
    m_textCoin->Show(MainModel::totalCoin);
}

Routine RewardEffects::IBonusSkin(int skin) {
    m_bonusSkin->SetActive(true);
    GameExtension::SetSkin(m_bonusSkin->Child<Figure>("icon"), std::to_string(skin));
    co_await Seconds(2);
    m_bonusSkin->SetActive(false);
}

// Starts the copy transparent and enlarged over the notice's icon; IFadeIn then brings it to full
// alpha and scale 1.
Image& RewardEffects::NewPiece(const Object& notice, float scale) const {
    Image& icon = notice.Child<Image>("icon");
    Image& piece = Clone(icon, m_layerEffect.Get(), icon.Position());
    piece.Owner().SetLocalScale(scale);
    piece.SetAlpha(0);
    return piece;
}

Routine RewardEffects::IBonusCoin(int coins) {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_RECEIVE_REWARD);
    ShowNotice(*m_bonusCoin, "text-coin-value", coins, m_coinNotices);
    co_await Seconds(0.5f);

    SoundManager::PlaySound(GameConstant::AUDIO_RAIN_COIN);
    // Rounds up, then caps: 12 coins give 2 + 1 = 3 pieces, while 80 would give 16 and get 10.
    const int pieces = std::min(coins / kCoinsToAPiece + (coins % kCoinsToAPiece != 0 ? 1 : 0), kMostBonusPieces);
    // Shared, because this routine can end while its last coins are still flying and have yet to
    // read the payout.
    const auto payout = std::make_shared<Payout>(coins, pieces);
    for (; payout->launched < pieces; ++payout->launched) {
        Start(IFlyCoin(NewPiece(*m_bonusCoin, 3), payout, true));
        co_await Seconds(kLaunchInterval);
    }
    co_await Seconds(1);
    ReleaseNotice(*m_bonusCoin, m_coinNotices);
}

void RewardEffects::RainCoins(int levelCoins) {
    // A level without coins gets neither notice nor sound.
    if (levelCoins > 0) Start(IRainCoins(levelCoins));
}

Routine RewardEffects::IRainCoins(int levelCoins) {
    // The level and any bonus shot on it have paid for these coins already.
    const int coins = saturated::Product(levelCoins, GameConstant::COIN_RATIO);

    ShowNotice(*m_bonusCoin, "text-coin-value", coins, m_coinNotices);
    const Ref<Object> sound = SoundManager::PlaySound(GameConstant::AUDIO_RAIN_COIN, true);
    // The pieces follow the level's coins before the ratio: 12 coins drop 12 pieces, 50 drop 20.
    const auto payout = std::make_shared<Payout>(coins, std::min(levelCoins, kMostRainPieces));
    Object& holder = m_coinCompleteHolder->Owner();
    const Vec2 reach = m_coinCompleteHolder->Size() / 2;
    std::vector<Ref<Image>> pieces;
    for (int i = 0; i < payout->pieces; ++i) {
        Image& piece = Clone(holder.Child<Image>("coin"), &holder);
        piece.SetActive(true);
        // Scatters the pieces up to half the holder's size either way on both axes.
        tween::LocalMove(piece, {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)}, 0.1f);
        pieces.emplace_back(piece);
        co_await Seconds(kLaunchInterval);
    }
    ReleaseNotice(*m_bonusCoin, m_coinNotices);
    Destroy(sound);

    // Starts after the whole rain is down: the pieces leave in the order they fell, already
    // visible, hence no fade.
    for (; payout->launched < payout->pieces; ++payout->launched) {
        Start(IFlyCoin(pieces[payout->launched], payout, false));
        co_await Seconds(kLaunchInterval);
    }
}

Routine RewardEffects::IFlyCoin(Ref<Image> coin, std::shared_ptr<const Payout> payout, bool fadeIn) {
    if (fadeIn) co_await IFadeIn(coin);
    co_await Fly(*coin, {-1, 1}, m_coinCompleteFinishPos->Position());
    SoundManager::PlaySound(GameConstant::AUDIO_COLLECT_COIN);
    co_await IBurst(coin, 3);

    // The counters run ahead to the pieces that have set off, so that they stop with the last arrival.
    const double share = std::min(1.0, (payout->launched + 1.0) / payout->pieces);
    // If 15 of 20 pieces are counted as launched at a landing, the share is 16 / 20 = 0.8, and 80
    // of 100 coins count. The cap above holds the share at 1 once the last launch has been
    // counted.
    const int counted = static_cast<int>(std::nearbyint(payout->coins * share));
    // The total already includes the payout, so the part still to come is taken off: 1000 - 100 +
    // 80 shows 980. The floor covers a total smaller than the payout.
    MainController::UpdateFakeCoin(std::max(0, MainModel::totalCoin - payout->coins + counted));
}

Routine RewardEffects::IBonusHeart(int hearts) {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_RECEIVE_REWARD);
    ShowNotice(*m_bonusHeart, "text-heart-value", hearts, m_heartNotices);
    co_await Seconds(0.2f);
    // One piece for each heart, without a cap. Each carries the number still behind it: with a
    // total of 5 and 3 new hearts the text goes 3, 4, 5.
    for (int left = hearts - 1; left >= 0; --left) {
        SoundManager::PlaySound(GameConstant::AUDIO_BONUS_HEART);
        Start(IFlyHeart(NewPiece(*m_bonusHeart, 2), left));
        co_await Seconds(kLaunchInterval);
    }
    co_await Seconds(1);
    ReleaseNotice(*m_bonusHeart, m_heartNotices);
}

Routine RewardEffects::IFlyHeart(Ref<Image> heart, int stillToCome) {
    co_await IFadeIn(heart);
    co_await Fly(*heart, {1, 1}, m_textHeart->Position());
    co_await IBurst(heart, 1.5f);
    m_textHeart->text = std::to_string(MainModel::totalHeart - stillToCome);
}

}  // namespace stone
