/*
 * Turns one reel and pays out its prize. A strip moves up by a whole number of rows, and when the
 * tween ends the row that overlaps the selector becomes the Reward, which also makes the claim
 * button pressable. Booster reels are claimed for nothing. The weapon reel costs one video, either
 * to turn it or, when it turned by itself, to claim it; the button changes its handler to suit.
 * The panel's IsOpen guards stops and claims against a draw that has ended.
 */
#include "challenge/draw/roll_booster_challenge.h"

#include <algorithm>

#include "challenge/challenge_controller.h"
#include "challenge/draw/draw_items.h"
#include "challenge/draw/panel_gacha_challenge.h"
#include "core/config/config_loader.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "home/widgets/click.h"
#include "services/tracking_manager.h"

namespace stone {
namespace {

// Ties a booster to the number of rows that brings it to the selector and to the name shown for
// it.
struct Stop {
    BoosterType booster;
    int rows;  ///< The strips' templates list the boosters in the order that makes these true.
    const char* name;
};

constexpr Stop kStops[] = {
    {BoosterType::Heal20, 61, "Heal 20% HP"},    {BoosterType::Heal50, 62, "Heal 50% HP"},
    {BoosterType::DamageUp, 63, "Damage Up"},    {BoosterType::HealOnKill, 64, "Repair"},
    {BoosterType::HealFull, 65, "Heal 100% HP"},
};
/// Fewer rows than this would leave a gap in the window.
constexpr std::size_t kFewestRows = 4;

const Stop& StopOf(BoosterType booster) {
    // The booster must be in the table, as the result is used without a test for the end. Unknown
    // is not listed, and StartRollBooster handles it before calling here.
    return *std::ranges::find(kStops, booster, &Stop::booster);
}

void ReportWeaponVideo() {
    if (PanelGachaChallenge::FollowsRevival()) {
        TrackingManager::WatchAdChallengeWeaponRevive();
    } else {
        TrackingManager::WatchAdChallengeWeapon();
    }
}

}  // namespace

void RollBoosterChallenge::Describe(Schema<RollBoosterChallenge>& schema) {
    schema.Field("m_gachaWeapon", &RollBoosterChallenge::m_gachaWeapon);
    schema.Field("m_panelGacha", &RollBoosterChallenge::m_panelGacha).Required();
    schema.Field("m_scrollRect", &RollBoosterChallenge::m_scrollRect).Required();
    schema.Field("m_content", &RollBoosterChallenge::m_content).Required();
    schema.Field("m_collider2D", &RollBoosterChallenge::m_collider2D).Required();
    schema.Field("m_textNameBooster", &RollBoosterChallenge::m_textNameBooster).Required();
    schema.Field("m_buttonClaim", &RollBoosterChallenge::m_buttonClaim).Required();
    // These are not required because a booster reel has no use for them. The weapon reel uses them
    // unchecked, so they must be set there.
    schema.Field("m_itemWeapon", &RollBoosterChallenge::m_itemWeapon);
    schema.Field("m_objectIconGun", &RollBoosterChallenge::m_objectIconGun);
    schema.Field("m_iconAds", &RollBoosterChallenge::m_iconAds);
    schema.Handler("GetGachaWeaponOnclick", &RollBoosterChallenge::GetGachaWeaponOnclick);
    schema.Handler("ClaimWeaponAdsOnclick", &RollBoosterChallenge::ClaimWeaponAdsOnclick);
    schema.Handler("ClaimItemBoosterOnclick", &RollBoosterChallenge::ClaimItemBoosterOnclick);
}

void RollBoosterChallenge::SetPress(const std::string& handler, bool pressable) {
    // Replaces the whole list, so the button has one handler at a time. The names passed in match
    // those registered in Describe.
    m_buttonClaim->onClick = {Binding{Owner(), handler}};
    m_buttonClaim->interactable = pressable;
}

// Killing the old tween matters beyond looks: once a new draw is open, IsOpen is true again, and a
// late CompleteRoll would award a prize in it. The empty Reward keeps an unfinished reel out of a
// claim for all, and the button stays dead until the reel stops.
void RollBoosterChallenge::Reset() {
    // A reel may still be turning from a draw that was claimed early.
    tween::Kill(m_content->Owner());
    Reward = {};
    m_textNameBooster->text.clear();
    SetPress("ClaimItemBoosterOnclick", false);
    if (!m_gachaWeapon) return;
    m_objectIconGun->SetActive(true);
    m_iconAds->SetActive(true);
    m_content->SetActive(false);
}

void RollBoosterChallenge::StartRollBooster(float duration, BoosterType type) {
    // The free range grows with the number of weapons: none gives the limits 61 and 71, four give
    // 61 and 83. Booster reels never set the count, so they use the first pair.
    const int rows = type == BoosterType::Unknown ? Random::Range(61, 3 * m_sizeWeapon + 71) : StopOf(type).rows;
    // The row counts are measured from the strip's zero position, so each turn must start there.
    // Heal50 at 62 rows then moves it by 62 * 192 = 11904. Real time is needed because the draw
    // freezes the game.
    m_content->SetAnchoredPosition({});
    tween::AnchoredMoveY(*m_content, static_cast<float>(rows) * SIZE_CHILD, duration)
        .RealTime()
        .OnComplete(this, &RollBoosterChallenge::CompleteRoll);
}

void RollBoosterChallenge::UpdateUIWeapon(const std::vector<int>& idWeapon, bool rollWeapon) {
    m_textNameBooster->text = "Weapon";
    std::vector<int> weapons = idWeapon;
    // Ids without a configuration are dropped here, which lets CompleteRoll read the damage of a
    // landed weapon without a null check.
    std::erase_if(weapons, [](int id) { return !ConfigLoader::instance->weapons->GetWeapon(id); });
    m_sizeWeapon = static_cast<int>(weapons.size());
    // Needed before the loop below, which would never end on an empty list. The button also stays
    // unpressable, as Reset left it.
    if (weapons.empty()) return;

    std::vector<Object*> rows;
    // The whole list is repeated until there are enough rows: one weapon gives 4 rows, three give
    // 6, and five stay 5.
    while (rows.size() < kFewestRows) {
        for (const int id : weapons) {
            ItemWeaponChallenge& row = Clone(m_itemWeapon, &m_content->Owner());
            row.SetActive(true);
            row.Initialized(id);
            rows.push_back(&row.Owner());
        }
    }
    m_scrollRect->SetItems(rows);

    if (rollWeapon) {
        // A reel that turns by itself has cost nothing yet, so its claim asks for the video.
        UncoverWeapons(/*claimNeedsVideo=*/true);
        StartRollBooster(4, BoosterType::Unknown);
    } else {
        SetPress("GetGachaWeaponOnclick", true);
    }
}

void RollBoosterChallenge::UncoverWeapons(bool claimNeedsVideo) {
    PanelGachaChallenge::onLockGachaEvent.Raise(true);
    m_content->SetActive(true);
    m_objectIconGun->SetActive(false);
    m_iconAds->SetActive(claimNeedsVideo);
    // Bound now but not pressable; CompleteRoll enables it once there is a prize.
    SetPress(claimNeedsVideo ? "ClaimWeaponAdsOnclick" : "ClaimItemBoosterOnclick", false);
}

void RollBoosterChallenge::CompleteRoll() {
    // A reel may come to rest after another prize was claimed, and must not set a Reward then.
    if (!m_panelGacha->IsOpen()) return;
    // Comes before the search, which compares the rows' rectangles with the selector.
    m_scrollRect->Arrange();
    const std::vector<Object*> rows = m_content->Owner().Children();
    const auto landed = std::ranges::find_if(
        rows, [this](const Object* row) { return row->Require<RectTransform>().Overlaps(*m_collider2D); });
    // With no row at the selector there is no prize, and the button stays disabled.
    if (landed == rows.end()) return;

    if (m_gachaWeapon) {
        const auto& item = (*landed)->Require<ItemWeaponChallenge>();
        item.ShowLight(true);
        // The label shows ten times the configured damage: 12 reads "Power: 120".
        m_textNameBooster->text =
            fmt::format("Power: {}", ConfigLoader::instance->weapons->GetWeapon(item.skin)->damage * 10);
        // Assigning a whole Prize resets the other member to its default, so a reel holds a
        // booster or a weapon, not both.
        Reward = {.weapon = item.skin};
        PanelGachaChallenge::onLockGachaEvent.Raise(false);
    } else {
        Reward = {.booster = (*landed)->Require<ItemBoosterChallenge>().Booster()};
        m_textNameBooster->text = StopOf(Reward.booster).name;
    }
    m_buttonClaim->interactable = true;
}

void RollBoosterChallenge::GetGachaWeaponOnclick() {
    PlayClick();
    m_panelGacha->AfterVideo({this, [this] {
                                  // The video has paid for this turn, so the claim that follows is
                                  // free and goes through ClaimItemBoosterOnclick.
                                  UncoverWeapons(/*claimNeedsVideo=*/false);
                                  StartRollBooster(3, BoosterType::Unknown);
                                  ReportWeaponVideo();
                              }});
}

void RollBoosterChallenge::ClaimWeaponAdsOnclick() {
    PlayClick();
    m_panelGacha->AfterVideo({this, [this] {
                                  m_iconAds->SetActive(false);
                                  GetReward();
                                  ReportWeaponVideo();
                              }});
}

void RollBoosterChallenge::ClaimItemBoosterOnclick() {
    // The button can still be pressed while the frame shrinks; without this test a second press
    // would pay the prize twice.
    if (!m_panelGacha->IsOpen()) return;
    PlayClick();
    GetReward();
}

void RollBoosterChallenge::GetReward() {
    if (Reward.booster != BoosterType::Unknown) {
        // A single heal keeps its own type here, whereas claiming all files heals under Heal20.
        ChallengeController::DetailGacha({{Reward.booster, BoosterOf(Reward.booster).percent}});
    } else if (Reward.weapon != -1) {
        ChallengeController::TryWeaponChallenge(Reward.weapon);
    }
    PanelGachaChallenge::Close();
}

}  // namespace stone
