#pragma once

#include <optional>
#include <vector>

#include "challenge/challenge_controller.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace stone {

class ItemDetailChallenge;
class RollBoosterChallenge;

/// The booster draw: three reels over a frozen game. The player claims one reel's prize, or all three for a video.
class PanelGachaChallenge : public Component {
public:
    static void Describe(Schema<PanelGachaChallenge>& schema);

    /// A turning weapon reel locks the button that claims all.
    static inline Event<bool> onLockGachaEvent;
    /// The next draw turns its weapon reel at once.
    static inline bool rollWeapon = false;

    static void Close();
    /// The run's last paid revival was one that earns a bonus draw.
    static bool FollowsRevival();

    /// False from the first claim on, while the frame still shrinks.
    bool IsOpen() const { return m_standstill.has_value(); }
    /// Asks for a video, unless the draw has been claimed.
    void AfterVideo(Callback<> reward) const;

private:
    void OnAuthor() override;
    void OnCreate() override;

    void OnActiveGacha(bool active, const std::vector<int>& weapons, BoosterType type1, BoosterType type2);
    void ShowContent(bool show);
    void OnStartRoll();
    Routine IWaitGetAllBooster();
    void ClaimAllBoosterOnclick();
    void ClaimRewardAll();
    void OnActiveDetailGacha(const BoosterDraw& detail);
    Routine IWaitDetailBooster();

    Ref<Object> m_mask;
    Ref<ItemDetailChallenge> m_itemDetail;
    Ref<Object> m_contentGacha;
    Ref<Object> m_contentReslut;
    Ref<Object> m_buttonGetAll;
    std::vector<Ref<RollBoosterChallenge>> m_rollBoosters;  ///< Two of boosters, then the weapons

    bool lockGacha = false;
    std::vector<int> m_idWeapon;
    BoosterType m_boosterTypeReward1 = BoosterType::Unknown;
    BoosterType m_boosterTypeReward2 = BoosterType::Unknown;
    std::optional<TimeWarp> m_standstill;
    RoutineHandle m_getAllTimer;
    RoutineHandle m_detailTimer;
};

}  // namespace stone
